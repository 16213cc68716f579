/*
 * Checks that the report directory, taken from a system property, and the data directory, derived
 * from the install path in the registry, are created when asked for, and how each reports a
 * missing setting.
 */
#include "report/core/Directories.h"

#include "host/SystemInfo.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"

namespace qx {
namespace {

TEST(Directories, TheReportDirectoryIsCreatedAndEndsInOneSeparator)
{
    const StandInHost host;
    const std::pair<std::string, std::string> cases[] = {
        {"a\\b  ", "a\\b\\"}, {"c\\", "c\\"}, {"誠"_gbk, "誠\\"_gbk}, // its second byte is a backslash
    };
    for (const auto& [setting, expected] : cases) {
        // The space put before the path and those after a\b are both trimmed.
        SetSysProperty(property::REPORT_DIRECTORY, ' ' + host.Home.Path(setting));
        QXString path;
        EXPECT_TRUE(ReportDirectory(path));
        EXPECT_EQ(path, host.Home.Path(expected));
        EXPECT_TRUE(DirectoryExists(path));
    }
}

TEST(Directories, ABlankReportDirectoryIsAnError)
{
    StandInHost host(ENGLISH);
    SetSysProperty(property::REPORT_DIRECTORY, "  ");
    // Starts filled, to show that a failure clears the path.
    QXString path = "earlier";
    EXPECT_FALSE(ReportDirectory(path));
    EXPECT_EQ(path, "");
    EXPECT_THAT(host.Boxes.TakeTexts(), testing::ElementsAre("No report directory has been set."));
}

TEST(Directories, TheDataDirectoryFollowsTheInstallPathDirectly)
{
    const StandInHost host(ENGLISH);
    ASSERT_TRUE(WriteRegistryValues(HKEY_LOCAL_MACHINE, ApplicationKey(standin::ApplicationName()),
                                    {{INSTALL_PATH_VALUE, host.Home.Path("new\\App")}}));
    // BankData is joined to the path without a separator: new\App gives new\AppBankData\.
    EXPECT_EQ(InstallDataDirectory(), host.Home.Path("new\\AppBankData\\"));
    EXPECT_TRUE(DirectoryExists(host.Home.Path("new\\AppBankData")));

    // No registry file lies there, so the value cannot be read and the call throws.
    SetRegistryFile(host.Home.Native() / "none.json");
    EXPECT_EQ(FailureOf(InstallDataDirectory), "The installation path cannot be read from the registry.");
}

} // namespace
} // namespace qx
