#include "host/abi/Plugin.h"
#include "host/Services.h"
#include "host/SystemInfo.h"
#include "platform/ui/model/Application.h"
#include "standin/Layout.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"

#include <QApplication>
#include <QProcess>
#include <filesystem>
#include <gmock/gmock.h>

namespace qx {
namespace {

namespace plugin = abi::plugin;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Counts from 1 up to and including last, so Ordinals(18, {4, 10}) gives 16 names, from "Ordinal1"
// to "Ordinal18" without "Ordinal4" and "Ordinal10".
std::vector<std::string> Ordinals(int last, std::initializer_list<int> except = {})
{
    std::vector<std::string> names;
    for (int ordinal = 1; ordinal <= last; ++ordinal) {
        if (std::ranges::count(except, ordinal) == 0) {
            names.push_back("Ordinal" + std::to_string(ordinal));
        }
    }
    return names;
}

class PluginTest : public testing::Test {
protected:
    // "started", or what the plug-in has shown instead.
    std::string Start() { return Start(Host.Host.ServiceLibrary()); }
    // Taking the texts at every start keeps a box from one start out of the result of the next,
    // which matters to the tests that start many times.
    std::string Start(ModuleHandle serviceLibrary)
    {
        const int result = FindFunction<plugin::InitModule>(Library, "InitModule")(serviceLibrary);
        const std::vector<std::string> shown = Host.Boxes.TakeTexts();
        // The return value and the box must agree: 0 with no box, -1 with one. These are EXPECTs,
        // so the text still reaches the caller, whose own comparison then shows what went wrong.
        EXPECT_EQ(result, shown.empty() ? 0 : -1);
        EXPECT_LE(shown.size(), 1U);
        return shown.empty() ? "started" : shown.front();
    }

    // The copy goes into a folder named after the function and keeps its file name, as in
    // Ordinal3\cipher.dll. A path of its own makes it a separate module; loading a path that is
    // already loaded would give back the module in memory.
    ModuleHandle LoadWithout(const std::string& file, const std::string& function)
    {
        const std::string copy = Host.Home.Path(function + '\\' + file);
        CopyWithout(Host.Home.Path(standin::layout::LIBRARIES) + file, function, copy);
        return LoadLibrary(copy);
    }

    // Puts one incomplete copy after another in the property and starts with it. The other
    // libraries must be whole meanwhile, or their message could come first. A failed EXPECT does
    // not leave the loop, so the whole library is put back at the end and the next call begins
    // from a complete host.
    void ExpectEachIsRequired(const char* handleProperty, const std::string& file,
                              const std::vector<std::string>& functions, const char* message)
    {
        void* whole = GetSysPropertyPtr(handleProperty);
        for (const std::string& function : functions) {
            SetSysPropertyPtr(handleProperty, LoadWithout(file, function));
            EXPECT_EQ(Start(), message) << function;
        }
        SetSysPropertyPtr(handleProperty, whole);
    }

    // A module makes its services at its first start only, and this process may have started the plug-in before. A
    // copy is a module of its own.
    void LoadUnstarted()
    {
        const std::string copy = Host.Home.Path("unstarted\\") + standin::PLUGIN_FILE;
        ASSERT_TRUE(ForceDirectories(ExtractFilePath(copy)));
        std::filesystem::copy_file(NativePath(Path), NativePath(copy));
        // Start and SendThroughPlugin look their functions up in Library, so from here on both act
        // on the copy.
        Library = LoadLibrary(copy);
    }

    static void SetInstallPath(const std::string& path)
    {
        ASSERT_TRUE(WriteRegistryValues(HKEY_LOCAL_MACHINE, ApplicationKey(standin::ApplicationName()),
                                        {{INSTALL_PATH_VALUE, path}}));
    }

    // The plug-in's own TQXCom::CommString, by its decorated name.
    QXIniPlus SendThroughPlugin(const QXIniPlus& request) const
    {
        using CommString = QXIniPlus(const TQXCom*, const QXString&, QXIniPlus, int);
        // The member function is called as a free one: the object goes first, where the Itanium
        // C++ ABI passes "this". The lookup goes by name alone, so the alias and the decorated
        // name must be changed together.
        return FindFunction<CommString>(Library, "_ZNK2qx6TQXCom10CommStringERKNS_8QXStringENS_9QXIniPlusEi")(
            &QXCom(), "SYTESTDT", request, TQXCom::DEFAULT_NUMBER);
    }

    // The order of these three matters: Path is built from Host, and Library is loaded from Path,
    // when the host is already in place.
    StandInHost Host{ENGLISH};
    std::string Path = Host.Home.Path(standin::layout::PLUGINS) + standin::PLUGIN_FILE;
    ModuleHandle Library = LoadLibrary(Path);
};

TEST_F(PluginTest, ShowsOnlyItsDeclaredExports)
{
    QProcess nm;
    nm.start(QX_NM, {"--dynamic", "--defined-only", "--demangle", "--format=just-symbols", NativePath(Path).c_str()});
    ASSERT_TRUE(nm.waitForFinished());
    const QXStringVector symbols = StrSplit(nm.readAllStandardOutput().toStdString(), "\n", false);

    std::vector<std::string> others;
    // Drops the framework's own names and what the compiler makes for them, such as "vtable for
    // qx::..." and "typeinfo for qx::...". What remains must be exactly the five entries, in the
    // order in which nm sorts them.
    std::ranges::copy_if(symbols, std::back_inserter(others), [](const QXString& symbol) {
        return !symbol.starts_with("qx::") && symbol.find(" for qx::") == QXString::npos;
    });
    EXPECT_THAT(others, ElementsAre("CallFunc", "FreeBuffer", "GetConfig", "InitModule", "SetAppHandle"));
    EXPECT_THAT(symbols, Contains(HasSubstr("qx::StrToEngUpcase"))); // which the plug-in never calls
    EXPECT_THAT(symbols, Not(Contains(HasSubstr("qx::InitFramework"))));
}

TEST_F(PluginTest, GivesItsMenuInGbkBeforeItIsStarted)
{
    // Big5 is set on purpose: the menu text must be GBK whatever code page is in force.
    const ScopedCodePage big5(CODE_PAGE_BIG5);
    auto* getConfig = FindFunction<plugin::GetConfig>(Library, "GetConfig");
    // A null pointer asks GetConfig to allocate the text. It is copied before FreeBuffer gives the
    // memory back, as nothing may read it afterwards.
    char* allocated = nullptr;
    ASSERT_EQ(getConfig(&allocated), 0);
    const std::string text = allocated;
    FindFunction<plugin::FreeBuffer>(Library, "FreeBuffer")(allocated);

    EXPECT_EQ(text.size(), 491U);
    QXIniPlus menu;
    menu.FromString(text);
    std::string commands;
    for (const QXProperty& entry : menu.Records("ONLINE-MENU")) {
        commands += entry.GetValue("COMMAND") + ' ';
    }
    EXPECT_EQ(commands, "NONE NONE 1 2 3 4 5 ");
    EXPECT_EQ(menu.GetValue("ONLINE-MENU", "MENU", 1), "/衡审委报送[&C]"_gbk);

    // A pointer that is not null is written to instead of replaced. The buffer holds the 491 bytes
    // and the closing zero, and the 'x' filling means that the last comparison relies on GetConfig
    // writing that zero.
    std::vector<char> own(492, 'x');
    char* given = own.data();
    ASSERT_EQ(getConfig(&given), 0);
    EXPECT_EQ(given, own.data());
    EXPECT_EQ(given, text);
}

TEST_F(PluginTest, StartsAndCarriesAPagedRequestThroughItsOwnFramework)
{
    LoadUnstarted();
    EXPECT_EQ(FailureOf([this] { SendThroughPlugin({}); }), "Service not started: SC.");
    ASSERT_EQ(Start(), "started");
    // A second start of a running plug-in must succeed as well.
    ASSERT_EQ(Start(), "started");
    EXPECT_TRUE(DirectoryExists(Host.Home.Path("BankData")));

    // Five records at three a page: the first answer has three, and sending its continuation
    // section back brings the remaining two.
    Host.Bank().SetPageSize(3);
    const QXIniPlus first = SendThroughPlugin({});
    const QXIniPlus second = SendThroughPlugin({{CONTINUATION_SECTION, first.Records(CONTINUATION_SECTION)}});
    EXPECT_EQ(first.GetPropertyCount("SYTESTDTZ"), 3);
    EXPECT_EQ(second.GetPropertyCount("SYTESTDTZ"), 2);
}

TEST_F(PluginTest, MakesTheHostsMainWindowTheApplications)
{
    FindFunction<plugin::SetAppHandle>(Library, "SetAppHandle")(Host.MainWindow.Handle());
    EXPECT_EQ(Application().Handle(), Host.MainWindow.Handle());
}

TEST_F(PluginTest, EntriesWithoutAWindowDoNothing)
{
    ASSERT_EQ(Start(), "started");
    // The menu offers commands 1 to 5, so 6 and -1 lie outside it; the last two entries have no
    // COMMAND at all.
    for (const char* entry : {"COMMAND=NONE", "COMMAND=6", "COMMAND=-1", "NAME=SC000011", ""}) {
        FindFunction<plugin::CallFunc>(Library, "CallFunc")(entry, "");
    }
    EXPECT_THAT(QApplication::topLevelWidgets(), IsEmpty());
    EXPECT_THAT(Host.Boxes.Shown, IsEmpty());
}

// Until the language library is loaded a code is shown as it is. Each library is given back in its turn.
TEST_F(PluginTest, EachMissingLibraryStopsTheStart)
{
    // A fresh copy is needed because the first cases expect bare codes, which are shown only while
    // the language library is not loaded.
    LoadUnstarted();
    SetRegistryFile(Host.Home.Native() / "none.json");
    EXPECT_EQ(Start(), "DCCMN01");
    SetRegistryFile(NativePath(Host.Home.Path(standin::layout::REGISTRY)));
    EXPECT_EQ(Start(nullptr), "BLSCM01");

    const std::pair<const char*, const char*> cases[] = {
        {property::CIPHER_LIBRARY, "BLCPT01"},
        {property::FILE_MANAGE_LIBRARY, "The file-management library is missing or incomplete."},
        {property::COMM_LIBRARY, "The communication library is missing or incomplete."},
        {property::PRINT_LIBRARY, "The print library is missing or incomplete."},
    };
    // It stays null to the end of the test, so the final "started" also proves that a host without
    // it is accepted. One that is present but incomplete is refused, as the next test shows.
    SetSysPropertyPtr(property::SPREADSHEET_LIBRARY, nullptr); // the only one that a host may lack
    for (const auto& [handleProperty, message] : cases) {
        void* library = GetSysPropertyPtr(handleProperty);
        SetSysPropertyPtr(handleProperty, nullptr);
        EXPECT_EQ(Start(), message);
        SetSysPropertyPtr(handleProperty, library);
    }
    EXPECT_EQ(Start(), "started");
}

TEST_F(PluginTest, EachMissingFunctionStopsTheStart)
{
    LoadUnstarted();
    // The service library is handed to InitModule as an argument, not through a property, so
    // nothing has to be put back after this loop.
    for (const std::string& function : Ordinals(22)) {
        EXPECT_EQ(Start(LoadWithout("service.dll", function)), "BLSCM01") << function;
    }
    // The ordinals left out are not tried; the other 28 must each stop the start when missing.
    ExpectEachIsRequired(property::CIPHER_LIBRARY, "cipher.dll", Ordinals(34, {5, 7, 11, 12, 24, 25}), "BLCPT01");
    ExpectEachIsRequired(property::FILE_MANAGE_LIBRARY, "filemanage.dll", Ordinals(9),
                         "The file-management library is missing or incomplete.");
    ExpectEachIsRequired(property::SPREADSHEET_LIBRARY, "spreadsheet.dll",
                         {"InitDll", "SetFormat", "SaveExcelFile", "LoadExcelFile", "ReleaseBuffer"},
                         "The spreadsheet library is incomplete.");
    ExpectEachIsRequired(property::COMM_LIBRARY, "communication.dll", Ordinals(18, {4, 10}),
                         "The communication library is missing or incomplete.");
    ExpectEachIsRequired(property::PRINT_LIBRARY, "print.dll",
                         {"InitPrint", "Preview", "VisualPreview", "NestingPrint", "Setup", "FreePrtBuffer",
                          "GetAllSubReps", "AdjustNestingPos", "SetCustomFields", "GetCustomFields",
                          "GetPrinterStatus"},
                         "The print library is missing or incomplete.");
    EXPECT_EQ(Start(), "started");
}

TEST_F(PluginTest, ALanguageLibraryThatCannotBeBoundStopsTheStart)
{
    // The install path is the folder above Bin, so each damaged copy gets a folder of its own with
    // a Bin inside. A failed start must leave the next one free to try again, since one module
    // goes through six different failures here.
    for (const std::string function : {"FreeBuffer", "GB2Big5", "GetRequestInterfaceDef"}) {
        CopyWithout(Host.Home.Path("Bin\\ldb.dll"), function, Host.Home.Path(function + "\\Bin\\ldb.dll"));
        SetInstallPath(Host.Home.Path(function + '\\'));
        EXPECT_EQ(Start(), "Get procaddress failed for: " + function + " in LDB.");
    }
    // Points one level too deep: there is no Bin\ldb.dll below Bin, so the file itself is not
    // found.
    SetInstallPath(Host.Home.Path("Bin"));
    EXPECT_EQ(Start(), "Load library for LDB failed.");
    SetInstallPath("");
    EXPECT_EQ(Start(), "registry is not valid at TDLLWrapper::LoadDLLs.");
    // An unknown application name leads to a registry key that is not there, which is told apart
    // from the empty value above.
    SetSysProperty(property::APP_NAME, "Unknown");
    EXPECT_EQ(Start(), "can't read registry at TDLLWrapper::LoadDLLs.");
}

} // namespace
} // namespace qx
