#include "common/SystemHelpers.h"

#include "host/SystemInfo.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/Process.h"
#include "platform/ui/desktop/FileDialogs.h"

namespace qx {
namespace {

constexpr int BROWSER_INITIALISED = 1;
constexpr int BROWSER_SET_SELECTION = 1126;
constexpr std::intptr_t SELECTION_IS_PATH = 1;

} // namespace

bool MutexRunning(void*, std::string_view, bool claim, std::string_view name)
{
    return !claim || ClaimInstanceName(name);
}

bool GetDirectory(WindowHandle, QXString& folder, std::string_view title)
{
    const std::optional<std::string> chosen = FileDialogSeam()->ChooseFolder(std::string(title), folder);
    if (chosen) {
        folder = WithTrailingSeparator(*chosen);
    }
    return chosen.has_value();
}

int SetSelProc(WindowHandle browser, int message, std::intptr_t, std::intptr_t data)
{
    if (message == BROWSER_INITIALISED) {
        SendMessage(browser, BROWSER_SET_SELECTION, SELECTION_IS_PATH, data);
    }
    return 0;
}

bool DeleteDir(std::string_view folder, bool removeSelf)
{
    return EndsWithPathSeparator(folder) && EmptyDirectory(folder) && (!removeSelf || RemoveFile(folder));
}

int GetWinVersion()
{
    return GetOSVersion();
}

QXString GetLastErrMsg(std::string_view prefix)
{
    const int code = GetLastError();
    return std::string(prefix) + Utf8ToAnsi("：") + SystemErrorText(code);
}

bool ReadReg(RegistryRoot root, std::string_view subKey, QXProperty& values)
{
    return GetRegValues(root, subKey, values);
}

bool WriteReg(RegistryRoot root, std::string_view subKey, const QXProperty& values)
{
    return WriteRegistryValues(root, subKey, RegistryValues(values.begin(), values.end()));
}

} // namespace qx
