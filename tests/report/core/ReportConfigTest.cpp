#include "report/core/ReportConfig.h"

#include "report/core/Transfer.h"
#include "support/host/StandInHost.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(ReportConfig, IsSavedWithoutBlankRates)
{
    StandInHost host;
    // Rates that are empty or only blanks are dropped, while the empty COMNAM, which is no rate,
    // is kept.
    SaveReportConfig({{"COMCOD", "A9"}, {"COMNAM", ""}, {"USDEXR", "7.1"}, {"EUREXR", " "}, {"JPYEXR", ""}});
    EXPECT_EQ(LoadReportConfig(), QXProperty({{"COMCOD", "A9"}, {"COMNAM", ""}, {"USDEXR", "7.1"}}));

    host.Answer("JRCFGGET", {});
    EXPECT_EQ(LoadReportConfig(), std::nullopt);
}

TEST(ReportConfig, ThePortIsTheDecimalNumberAtTheStart)
{
    // 4294967317 is 2^32 + 21, so reading it into 32 bits would wrongly give port 21; it must give
    // -1. "0x15" stops at the x and gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2121", 2121}, {" 21x", 21}, {"", 0}, {"0x15", 0}, {"4294967317", -1}};
    for (const auto& [text, port] : cases) {
        EXPECT_EQ(ReportSite({{"FTPPOT", text}}).Port, port) << text;
    }
}

} // namespace
} // namespace qx
