/*
 * Exercises the services that the host library provides: system properties, stored tables,
 * encrypted files and the start of the framework itself. Most tests make a StandInHost first,
 * which starts the services, and then call the free functions. The services last for the whole
 * process, so the two tests that depend on the state before the first start run in a child
 * process. They report their result through its exit code.
 */
#include "host/HostServices.h"

#include "host/Framework.h"
#include "host/QXCrypt.h"
#include "host/Services.h"
#include "platform/system/FormatSettings.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"

#include <cstdio>
#include <cstdlib>

namespace qx {
namespace {

// The services are missing only until the process's first start, so this runs in a process of its own.
TEST(HostServicesDeathTest, AMissingServiceThrows)
{
    // This style runs the test program afresh for the child, so no earlier test has started the
    // services there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto checkAndExit = [] {
        const std::string failures[] = {FailureOf([] { GetSysProperty("A.B"); }),
                                        FailureOf([] { InitCryptThreadData(1); }), FailureOf(QXCom)};
        const bool thrown = failures[0] == "Service not started: SC." &&
                            failures[1] == "Service not started: QXCrypt." &&
                            failures[2] == "Service not started: TQXCom.";
        // Shows the actual messages when the exit code is not the expected one.
        std::fprintf(stderr, "%s\n%s\n%s\n", failures[0].c_str(), failures[1].c_str(), failures[2].c_str());
        std::_Exit(thrown ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(checkAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(HostServices, PropertiesAreCountedBytesReadAsTextNumberOrFlag)
{
    const StandInHost host;
    // The first text is built with its length, as a plain literal would end at the zero byte. It
    // comes back whole as text, but its number stops there and is 7. "0x1F" is read as hexadecimal
    // 31 and "12ab" up to its first letter. Only exactly "Y" is a set flag.
    const struct {
        QXString Text;
        int Number;
        bool Flag;
    } cases[] = {{{"7\0x", 3}, 7, false}, {"0x1F", 31, false}, {"12ab", 12, false}, {"", 0, false},
                 {"Y", 0, true},          {"y", 0, false},     {"YES", 0, false}};
    for (const auto& [text, number, flag] : cases) {
        SetSysProperty("A.B", text);
        EXPECT_EQ(GetSysProperty("A.B"), text);
        EXPECT_EQ(GetSysPropertyInt("A.B"), number) << text;
        EXPECT_EQ(GetSysPropertyBool("A.B"), flag) << text;
    }
    EXPECT_EQ(GetSysPropertyPtr("No.Such"), nullptr);
}

TEST(HostServices, TheStoreGivesWhatItHoldsAndEmptiesTheOutputOtherwise)
{
    const StandInHost host;
    const QXIniPlus stored{{"S", {QXProperty("K=1 ;V=one"), QXProperty("K=2 ;V=two")}}};
    SetSysIniPlus("Set", stored);

    QXIniPlus set;
    QXPropertyVector records;
    GetSysIniPlus("Set", set);
    GetSysSection("Set", "S", records);
    EXPECT_EQ(set, stored);
    EXPECT_EQ(records, stored.Records("S"));
    // Finds the record whose K is "2" and gives its V; without such a record the result is empty,
    // as the last line shows.
    EXPECT_EQ(LookupSysTable("Set", "S", "K", "2", "V"), "two");

    // Both outputs still hold the results from above, so finding them empty proves that a failed
    // lookup clears them.
    GetSysIniPlus("Other", set);
    GetSysSection("Set", "Other", records);
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(LookupSysTable("Set", "S", "K", "3", "V"), "");
}

TEST(QXCrypt, AFailedReadKeepsATextAndEmptiesARecordSet)
{
    const StandInHost host;
    InitCrypt(nullptr, GetSysProperty(property::APP_NAME)); // keeps the library of the first call
    WriteEncryptFile(host.Home.Path("set"), "[S]\r\nK=1\r\n");
    QXIniPlus set;
    ASSERT_TRUE(LoadEncryptIniPlusFile(host.Home.Path("set"), set));
    EXPECT_EQ(set.GetValue("S", "K"), "1");

    QXString text = "earlier";
    // The two readers differ on a missing file: the text keeps its earlier value, while the record
    // set, filled above, is emptied.
    EXPECT_FALSE(ReadEncryptFile(host.Home.Path("missing"), text));
    EXPECT_FALSE(LoadEncryptIniPlusFile(host.Home.Path("missing"), set));
    EXPECT_EQ(text, "earlier");
    EXPECT_TRUE(set.empty());
}

// The format is fixed when the services are made, at the process's first start, so this start has a process of its own.
TEST(FrameworkDeathTest, TheFirstStartFixesTheNumberFormat)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startAndExitWithTheFormat = [] {
        // Values unlike the expected ones, so that the comparison can only succeed if the start
        // replaces all four.
        FormatSettings() = {
            .CurrencyString = "E", .CurrencyDecimals = 3, .ThousandSeparator = ".", .DecimalSeparator = ","};
        bool fixed = false;
        {
            // The inner block destroys the host before _Exit, which runs no destructors.
            const StandInHost host;
            const auto& [currency, decimals, thousands, point] = FormatSettings();
            fixed = std::tie(currency, decimals, thousands, point) == std::tuple("", 2, ",", ".");
        }
        std::_Exit(fixed ? EXIT_SUCCESS : EXIT_FAILURE); // here, without the tear-down of a test program
    };
    EXPECT_EXIT(startAndExitWithTheFormat(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(Framework, KeepsItsServicesWhenStartedAgain)
{
    const StandInHost host;
    const TQXCom& first = QXCom();
    // A second start with a library reports success and one without reports -1, but neither
    // replaces the object behind QXCom(). The last line shows that it still answers requests.
    EXPECT_EQ(InitFramework(host.Host.ServiceLibrary()), 0);
    EXPECT_EQ(InitFramework(nullptr), -1);
    EXPECT_EQ(&QXCom(), &first);
    EXPECT_TRUE(first.CommString("SYTESTDT", {}).HasSection("SYTESTDTZ"));
}

} // namespace
} // namespace qx
