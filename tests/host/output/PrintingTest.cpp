#include "common/TDLLWrapper.h"
#include "host/output/PrintListReport.h"
#include "host/output/TQXPrint.h"
#include "support/FakeClock.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"
#include "types/QXDateTime.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string PreviewText()
{
    std::string text;
    for (const std::string& line : StandInHost::TakePrintPreview()) {
        text += line.empty() ? "" : line + "|";
    }
    return text;
}

TEST(PrintListReport, PrintsColumnsInTheOrderOfTheirCodes)
{
    const StandInHost host;
    const QXPropertyVector rows{{{"c1", "a"}, {"c2", "b"}, {"c3", "hidden"}}, {{"c1", "c"}, {"c2", "d"}}};
    PrintListReport(rows, "c2=Second ;c3 ;c1=First ;", "list", "Title", "Foot");
    EXPECT_THAT(PreviewText(), AllOf(HasSubstr("Title|"), HasSubstr("First|Second|a|b|c|d|Foot|")));
}

TEST(PrintListReport, StampsEvenAnEmptyListWithALabelThatIsMappedOnce)
{
    const FakeClock clock({2024, 5, 6, 9, 30});
    const StandInHost host(TRADITIONAL_CHINESE);
    PrintListReport({}, "c1=First", "list", "Title", "");
    EXPECT_THAT(PreviewText(), AllOf(HasSubstr("列印時間"), HasSubstr(GetSysDateTimeText()), Not(HasSubstr("First"))));
}

TEST(PrintListReport, ABarInTheLabelDoesNotDisplaceTheTime)
{
    const FakeClock clock({2024, 5, 6, 9, 30});
    const StandInHost host;
    TDLLWrapper::LoadDLL(ScriptedLibraryPath().c_str());
    FreshScriptOf(LoadLibrary(ScriptedLibraryPath())).Reply = "Date|time";
    PrintListReport({}, "", "list", "Title", "");
    EXPECT_THAT(PreviewText(), AllOf(HasSubstr("Date|time"), HasSubstr("2024/5/6 09:30")));
}

TEST(TQXPrint, DoesWithoutPrintButNotWithoutSetup)
{
    const StandInHost host;
    const auto failureWithout = [&host](const std::string& function) {
        const std::string copy = host.Home.Path(function + "\\print.dll");
        CopyWithout(host.Home.Path("Bin\\print.dll"), function, copy);
        return FailureOf([&copy] { TQXPrint(LoadLibrary(copy), "app"); });
    };
    EXPECT_EQ(failureWithout("Print"), "no failure");
    EXPECT_EQ(failureWithout("Setup"), "BLPRT01");
}

} // namespace
} // namespace qx
