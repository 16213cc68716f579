#include "host/HostServices.h"

#include "host/Framework.h"
#include "host/QXCrypt.h"
#include "host/Services.h"
#include "platform/system/FormatSettings.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"

namespace qx {
namespace {

TEST(HostServices, AMissingServiceThrows)
{
    EXPECT_EQ(FailureOf([] { GetSysProperty("A.B"); }), "Service not started: SC.");
    EXPECT_EQ(FailureOf([] { InitCryptThreadData(1); }), "Service not started: QXCrypt.");
    EXPECT_EQ(FailureOf(QXCom), "Service not started: TQXCom.");
}

TEST(HostServices, PropertiesAreCountedBytesReadAsTextNumberOrFlag)
{
    const StandInHost host;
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
    EXPECT_EQ(LookupSysTable("Set", "S", "K", "2", "V"), "two");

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
    EXPECT_FALSE(ReadEncryptFile(host.Home.Path("missing"), text));
    EXPECT_FALSE(LoadEncryptIniPlusFile(host.Home.Path("missing"), set));
    EXPECT_EQ(text, "earlier");
    EXPECT_TRUE(set.empty());
}

TEST(Framework, FixesTheNumberFormatAndKeepsItsServicesWhenStartedAgain)
{
    FormatSettings() = {
        .CurrencyString = "E", .CurrencyDecimals = 3, .ThousandSeparator = ".", .DecimalSeparator = ","};
    const StandInHost host;
    const auto& [currency, decimals, thousands, point] = FormatSettings();
    EXPECT_EQ(std::tie(currency, decimals, thousands, point), std::tuple("", 2, ",", "."));

    const TQXCom& first = QXCom();
    EXPECT_EQ(InitFramework(host.Host.ServiceLibrary()), 0);
    EXPECT_EQ(InitFramework(nullptr), -1);
    EXPECT_EQ(&QXCom(), &first);
    EXPECT_TRUE(first.CommString("SYTESTDT", {}).HasSection("SYTESTDTZ"));
}

} // namespace
} // namespace qx
