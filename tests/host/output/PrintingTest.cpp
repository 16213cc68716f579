#include "host/output/PrintListReport.h"
#include "host/output/TQXPrint.h"
#include "support/FakeClock.h"
#include "support/host/StandInHost.h"
#include "types/QXDateTime.h"
#include "types/TException.h"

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

TEST(TQXPrint, RefusesALibraryWithoutThePrintFunctions)
{
    const StandInHost host;
    EXPECT_THAT([] { TQXPrint(GetSysPropertyPtr(property::CIPHER_LIBRARY), "app"); },
                testing::Throws<TException>(testing::Field(&TException::Message, "BLPRT01")));
}

} // namespace
} // namespace qx
