// The names of the host's run-time values (see HostServices.h).
#pragma once

namespace qx::property {

// Handles of the host's libraries and of its main window.
inline constexpr char COMM_LIBRARY[] = "Application.QXCom";
inline constexpr char CIPHER_LIBRARY[] = "Application.QXCrypt";
inline constexpr char SPREADSHEET_LIBRARY[] = "Application.QXExcel";
inline constexpr char PRINT_LIBRARY[] = "Application.QXPrint";
inline constexpr char FILE_MANAGE_LIBRARY[] = "Application.FileManage";
inline constexpr char COMMON_LIBRARY[] = "Application.CommonDll";
inline constexpr char MAIN_FORM[] = "MainForm.Handle";

inline constexpr char APP_NAME[] = "BaseInfo.AppName";
inline constexpr char VERSION[] = "BaseInfo.Version";
inline constexpr char VERSION_ID[] = "BaseInfo.VersionID";
inline constexpr char MAIN_THREAD[] = "BaseInfo.MainThread";

inline constexpr char CONNECT_STATE[] = "CommInfo.ConnectState";
inline constexpr char LAST_LOGIN_TIME[] = "CommInfo.LastLoginTime";

inline constexpr char ACCOUNTING_DATE[] = "LoginInfo.AccDate";
inline constexpr char USER_NUMBER[] = "LoginInfo.UserNbr";
inline constexpr char USER_TYPE[] = "LoginInfo.UserType";
inline constexpr char USER_FLAGS[] = "LoginInfo.UserFlag";

inline constexpr char ROOT_DIRECTORY[] = "LocalFile.RootDir";
inline constexpr char SYSTEM_DATA_DIRECTORY[] = "LocalFile.SysDataDir";
inline constexpr char IMAGE_DIRECTORY[] = "LocalFile.ImgDir";
inline constexpr char REPORT_DIRECTORY[] = "BizInfo.ReportPath";

inline constexpr char FONT_SIZE[] = "UserInfo.FontSize";
inline constexpr char IME_NAME[] = "UserInfo.ImeName";
inline constexpr char LANGUAGE[] = "UserInfo.Language";
inline constexpr char PATTERN[] = "UserInfo.Pattern";
inline constexpr char LABEL_ALIGNMENT[] = "UserInfo.Align";
inline constexpr char PIXELS_PER_INCH[] = "UserInfo.PixelsPerInch";
inline constexpr char ENTER_SIMULATES_TAB[] = "UserInfo.EnterSimulateTab";
inline constexpr char UP_DOWN_SIMULATE_TAB[] = "UserInfo.UpDownSimulateTab";
inline constexpr char FLAT_BUTTONS[] = "UserInfo.FlatButton";

} // namespace qx::property
