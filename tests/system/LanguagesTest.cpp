// The language that the user has chosen must not change a report, except that Big5 has other characters.
#include "platform/system/Files.h"
#include "support/WorkbookReader.h"
#include "system/ReportingDesk.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// By its name, a package's text or a workbook's cells, in UTF-8.
using Reports = std::multimap<std::string, std::string>;

struct Outcome {
    Reports Delivered;
    Reports Recorded; // the package texts, by the records' file names
    std::vector<std::string> Marks;
};

// Each run of 32 lowercase hexadecimal digits becomes ID, so that reports from two desks compare
// equal even where such identifiers differ. Names that differed only there then coincide, which is
// why Reports is a multimap.
std::string WithoutIdentifiers(const std::string& text)
{
    return QString::fromStdString(text).replace(QRegularExpression("[0-9a-f]{32}"), "ID").toStdString();
}

// A bar closes each cell, the last one too, so a row of a and b gives "a|b|" and a newline. The
// test's pattern relies on this to match whole cells. A file that cannot be read throws here
// instead of comparing as empty.
std::string Content(const std::string& path)
{
    if (path.ends_with(".xml")) {
        return ReadFile(path).value();
    }
    const WorkbookValues rows = ReadWorkbookValues(path).value();
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (const std::string& cell : row) {
            text += cell + '|';
        }
        text += '\n';
    }
    return text;
}

// A new payment, an excluded one and a changed one. In Big5, 许 and 功 end in the byte of the backslash.
void SettlePayments(ReportingDesk& desk)
{
    // No sample payments, so the three settled here are the only rows and their marks can be
    // listed in full.
    desk.Data.SetSampleCount(0);
    // The angle brackets and the ampersand also have to survive XML, where they are markup.
    desk.Data.Settle({{"RECNAM", "许成功<R&D>"_gbk}});
    const QXString excluded = desk.Data.Settle({{"RECNAM", "excluded"}});
    const QXString changed = desk.Data.Settle({{"PAYAMT", "31000000.99"}});
    desk.Data.Synchronise();
    desk.Data.Exclude(excluded);
    desk.Bank().WithData([&](standin::Database& data, const standin::Cipher&) {
        standin::SetPaymentCode(data, changed, standin::OPERATION_TYPE, "02");
    });
}

using Reporting = void (*)(ReportingDesk&);

void ReportAutomatically(ReportingDesk& desk)
{
    desk.Tick(desk.Windows.Open(PluginWindow::Automatic));
}

// Two windows with a package and a sheet each give the four files that the test counts.
void ReportByHand(ReportingDesk& desk)
{
    for (const PluginWindow window : {PluginWindow::LargePayments, PluginWindow::DailyTotals}) {
        const TForm& form = desk.OpenSynchronised(window);
        Upload(form, PACKAGE_BUTTON);
        Upload(form, SHEET_BUTTON);
    }
}

Outcome ReportIn(const standin::Language& language, Reporting report)
{
    ReportingDesk desk(language);
    SettlePayments(desk);
    report(desk);
    EXPECT_THAT(desk.Boxes.TakeTexts(), IsEmpty());

    Outcome outcome{.Marks = Column(desk.Data.Payments(), "UPLFLG")};
    for (const std::string& name : desk.Ftp.Files()) {
        outcome.Delivered.emplace(WithoutIdentifiers(name), WithoutIdentifiers(Content(desk.Ftp.Path(name))));
    }
    for (const QXProperty& record : desk.Data.Files()) {
        // The record's text is read as GBK whatever the desk's language, so the Big5 run must have
        // recorded the same GBK bytes as the others.
        outcome.Recorded.emplace(WithoutIdentifiers(record.GetValue("FILNAM")),
                                 WithoutIdentifiers(AnsiToUtf8(record.GetValue("FILCOT"), CODE_PAGE_GBK)));
    }
    return outcome;
}

// Written out here, so that the test does not rely on the conversion that it checks.
Reports InTraditionalCharacters(Reports reports)
{
    // The two strings pair up by position, 报 with 報 and so on, so a character added to one needs
    // its partner at the same place in the other.
    const QString simplified = "报单编码称资标识数据属对额说类备筛选预当总笔团许样机设采购发电组进";
    const QString traditional = "報單編碼稱資標識數據屬對額說類備篩選預當總筆團許樣機設採購發電組進";
    // Only the contents are converted; the names are keys and stay as they are.
    for (auto& [name, content] : reports) {
        QString text = QString::fromStdString(content);
        for (qsizetype i = 0; i < simplified.size(); ++i) {
            text.replace(simplified[i], traditional[i]);
        }
        content = text.toStdString();
    }
    return reports;
}

class Languages : public testing::TestWithParam<Reporting> {};

TEST_P(Languages, TheSameDataGiveTheSameReport)
{
    const Outcome simplified = ReportIn(SIMPLIFIED_CHINESE, GetParam());
    ASSERT_THAT(simplified.Delivered, SizeIs(4));
    // In the order of settling: the new and the changed payment are marked 02, the excluded one
    // keeps 01.
    EXPECT_THAT(simplified.Marks, ElementsAre("02", "01", "02"));
    // After two heading rows come the new payment with operation type 01 and the changed one with
    // 02, whose amount of 31000000.99 appears as 31000000.
    EXPECT_THAT(simplified.Delivered.find("0001_1000_20240506.xlsx")->second,
                testing::MatchesRegex("comCode.*\n上报单位编码.*\n[^\n]*许成功<R&D>[^\n]*\\|01\\|[^\n]*\n"
                                      "[^\n]*\\|31000000\\|[^\n]*\\|02\\|[^\n]*\n"));

    const Outcome english = ReportIn(ENGLISH, GetParam());
    EXPECT_EQ(english.Delivered, simplified.Delivered);
    EXPECT_EQ(english.Recorded, simplified.Recorded);
    EXPECT_EQ(english.Marks, simplified.Marks);

    const Outcome traditional = ReportIn(TRADITIONAL_CHINESE, GetParam());
    EXPECT_EQ(traditional.Delivered, InTraditionalCharacters(simplified.Delivered));
    // Unlike the delivered files, the records are compared without conversion to traditional
    // characters.
    EXPECT_EQ(traditional.Recorded, simplified.Recorded);
    EXPECT_EQ(traditional.Marks, simplified.Marks);
}

// Any function other than ReportByHand is named Automatically, so a third way of reporting needs a
// name of its own here, as test names must be unique.
INSTANTIATE_TEST_SUITE_P(EachWay, Languages, testing::Values(ReportAutomatically, ReportByHand),
                         [](const auto& info) { return info.param == ReportByHand ? "ByHand" : "Automatically"; });

} // namespace
} // namespace qx
