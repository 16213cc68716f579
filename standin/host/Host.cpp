/*
 * Brings up the client's surroundings in two stages. The constructor lays out the installation,
 * opens the bank's data, loads the libraries and publishes what modules look up as system
 * properties; Start then initialises the framework, fills the parameter store and joins the
 * communication object to the bank. LogIn is the last step of Start and can be repeated at any
 * time after it, renewing only the properties that belong to a login.
 */
#include "standin/host/Host.h"

#include "host/Framework.h"
#include "host/HostServices.h"
#include "host/Services.h"
#include "host/comm/CReLoginHelper.h"
#include "host/params/TSysProperty.h"
#include "platform/system/Clock.h"
#include "platform/system/Exception.h"
#include "platform/system/Process.h"
#include "standin/Layout.h"
#include "standin/libraries/HostCalls.h"

namespace qx::standin {
namespace {

constexpr char SERVICE_LIBRARY_FILE[] = "service.dll";
constexpr char LANGUAGE_LIBRARY_FILE[] = "ldb.dll";

// The libraries that modules find through a property.
constexpr std::pair<const char*, const char*> PUBLISHED_LIBRARIES[] = {
    {property::COMM_LIBRARY, "communication.dll"},     {property::CIPHER_LIBRARY, "cipher.dll"},
    {property::COMMON_LIBRARY, "common.dll"},          {property::PRINT_LIBRARY, "print.dll"},
    {property::FILE_MANAGE_LIBRARY, "filemanage.dll"}, {property::SPREADSHEET_LIBRARY, "spreadsheet.dll"},
};

// Values that depend on neither the installation, the language nor the login; PublishSettings and
// LogIn set those that do.
constexpr std::pair<const char*, const char*> FIXED_SETTINGS[] = {
    {property::VERSION, "1.0.0"},         {property::VERSION_ID, "STANDIN"},
    {property::USER_NUMBER, "U0000001"},  {property::USER_TYPE, "P"},
    {property::USER_FLAGS, "G"},          {property::FONT_SIZE, "0"},
    {property::LABEL_ALIGNMENT, "1"},     {property::PIXELS_PER_INCH, "96"},
    {property::ENTER_SIMULATES_TAB, "Y"}, {property::UP_DOWN_SIMULATE_TAB, "Y"},
    {property::FLAT_BUTTONS, "N"},
};

// Calls an exported function that returns 0 on success. A missing export and a failing call end in
// the same exception, which names the function.
template <typename Function, typename Argument>
void SetUp(ModuleHandle library, const std::string& name, Argument argument)
{
    Function* function = FindFunction<Function>(library, name);
    if (function == nullptr || function(argument) != 0) {
        throw Exception("A library of the host failed in " + name);
    }
}

// The installation's paths are in the code page, so that is set first.
Installation Install(const std::filesystem::path& home, const Language& language)
{
    SetAnsiCodePage(language.CodePage);
    return Installation(home);
}

} // namespace

// Members are initialised in the order of their declaration: FHome has made the directories and
// the key before the Cipher reads that key and FBank opens its database.
Host::Host(const std::filesystem::path& home, const Language& language)
    : FHome(Install(home, language)), FBank(FHome.Path(layout::DATABASE), Cipher(FHome.Path(layout::KEY)))
{
    StartLibraries(language);
    PublishSettings(language);
}

Host::~Host()
{
    // Null unless Start got as far as the connection. The release happens in the destructor's
    // body, while FBank, whose address the connection was given, still exists.
    if (FConnection != nullptr) {
        FConnection->Release();
    }
}

bool Host::Start()
{
    // Comes first because enciphering the parameter files needs the started framework.
    if (InitFramework(FServiceLibrary) != 0) {
        return false;
    }
    // The files are brought up to date before the property store is initialised from them.
    FHome.InstallParameters();
    SysProperty().Init();
    FConnection = &QXCom();
    // The cast passes the address of the Line base, which need not be that of the whole BackEnd.
    FConnection->InitCom(static_cast<Line*>(&FBank), false, {});
    LogIn();
    return true;
}

// While the line is down, the date and the count keep the values of the last login and only the
// state changes.
void Host::LogIn()
{
    if (FBank.IsUp()) {
        SetSysProperty(property::ACCOUNTING_DATE, FormatDateTime("yyyy-mm-dd", Now()));
        // A running number and not a time: 1 after the first login, 2 after the second.
        SetSysProperty(property::LAST_LOGIN_TIME, IntToString(++FLoginCount));
    }
    SetSysProperty(property::CONNECT_STATE, IntToString(FBank.IsUp() ? csConnected : csNotLoggedIn));
}

ModuleHandle Host::Load(std::string_view file) const
{
    const QXString path = FHome.Path(layout::LIBRARIES).append(file);
    ModuleHandle library = LoadLibrary(path);
    if (library == nullptr) {
        throw Exception("Cannot load " + path + ": " + SystemErrorText(GetLastError()));
    }
    return library;
}

void Host::StartLibraries(const Language& language)
{
    FServiceLibrary = Load(SERVICE_LIBRARY_FILE);
    SetUp<calls::StartServices>(FServiceLibrary, "StartServices", FHome.Path(layout::LOG).c_str());
    // Follows StartServices and precedes the first property set below.
    InitSysCommand(FServiceLibrary);
    for (const auto& [name, file] : PUBLISHED_LIBRARIES) {
        SetSysPropertyPtr(name, Load(file));
    }

    const QXString appName = ApplicationName();
    ModuleHandle languageLibrary = Load(LANGUAGE_LIBRARY_FILE);
    SetUp<calls::Init>(languageLibrary, "Init", appName.c_str());
    SetUp<calls::SetCurrentLanguage>(languageLibrary, "SetCurrentLanguage", language.Charset);
    // Found through the property that the loop above has set.
    SetUp<calls::Init>(GetSysPropertyPtr(property::COMMON_LIBRARY), "Init", appName.c_str());
}

void Host::PublishSettings(const Language& language) const
{
    for (const auto& [name, value] : FIXED_SETTINGS) {
        SetSysProperty(name, value);
    }
    SetSysProperty(property::APP_NAME, ApplicationName());
    // The thread that constructs the Host is published as the main one, so that must be the UI
    // thread.
    SetSysProperty(property::MAIN_THREAD, std::to_string(CurrentThreadId()));
    SetSysProperty(property::LANGUAGE, language.Name);
    SetSysProperty(property::ROOT_DIRECTORY, FHome.Path());
    SetSysProperty(property::SYSTEM_DATA_DIRECTORY, FHome.Path(layout::SYSTEM_DATA));
    SetSysProperty(property::IMAGE_DIRECTORY, FHome.Path(layout::IMAGES));
    SetSysProperty(property::REPORT_DIRECTORY, FHome.Path(layout::REPORTS));
}

} // namespace qx::standin
