// A day's reporting by hand, from the first synchronisation to reading the files, in each language.
#include "platform/system/Files.h"
#include "report/manual/ManualWindows.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Counted from zero, so this is the fourth column; the clicks on the header and the reads of the
// cells share it.
constexpr int AMOUNT_COLUMN = 3;

// Returns the text that follows each opening tag of this name, in document order. The tag has to
// be written bare: one with attributes is not found, and one directly followed by a child tag
// gives an empty string. Entities stay as they are written.
std::vector<std::string> ElementValues(const std::string& xml, const std::string& element)
{
    std::vector<std::string> values;
    const QRegularExpression pattern(QString::fromStdString("<" + element + ">([^<]*)<"));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(QString::fromStdString(xml))) {
        values.push_back(match.captured(1).toStdString());
    }
    return values;
}

// Each test runs once for every entry of standin::LANGUAGES. The entry configures the rig, and its
// tag goes into the screenshot names, so pictures of the same form differ by language.
class ManualReporting : public testing::TestWithParam<standin::Language> {
protected:
    void Screenshot(TForm& form) const { SaveScreenshot(form, form.ClassName() + "." + std::string(GetParam().Tag)); }

    // Picks the first delivered file whose name contains the part. With no match the path ends in
    // "missing", which keeps the end iterator from being dereferenced and leaves it to the
    // caller's read to fail.
    std::string Delivered(std::string_view namePart) const
    {
        const std::vector<std::string> names = Rig.Ftp.Files();
        const auto found = std::ranges::find_if(
            names, [&](const std::string& name) { return name.find(namePart) != std::string::npos; });
        return Rig.Ftp.Path(found == names.end() ? "missing" : *found);
    }

    // The screenshot has to come before btnOper, as that click ends the dialog. ClickAndWork then
    // waits for the list's query, so the caller goes on with refreshed rows.
    void SetCode(const TForm& form, std::string_view button, std::string_view box, std::string_view code) const
    {
        ClickAndWork(form, button, [&](TForm& dialog) {
            user::Choose(dialog, box, code);
            Screenshot(dialog);
            user::Click(dialog, "btnOper");
        });
    }

    ManualWindows Rig{GetParam()};
};

TEST_P(ManualReporting, LargePaymentsGoOutAsListedAndWithoutTheExcludedOne)
{
    // Without samples the three payments settled below are the whole list.
    Rig.Data.SetSampleCount(0);
    Rig.Data.Settle({{"PAYAMT", "70000000.99"}});
    Rig.Data.Settle({{"PAYAMT", "50000000.00"}, {"RECNAM", "Left out"}});
    Rig.Data.Settle({{"PAYAMT", "30000000.00"}});
    TForm& form = Rig.Windows.Open(PluginWindow::LargePayments);
    user::Press(Qt::Key_Q, Qt::AltModifier);
    // btSync is also enabled before the key press takes effect, so waiting for it alone could end
    // too early; the journal shows that the query was really sent. It finds nothing, because the
    // settled payments reach the list through btSync.
    WaitUntil([&] { return !Rig.Sent("JRPAYQRY", "JRPAYQRYX").empty() && Find(form, "btSync").Enabled(); });
    EXPECT_THAT(CellsOf(form, RESULTS), IsEmpty());
    Query(form, "btSync");
    ASSERT_THAT(CellsOf(form, RESULTS), SizeIs(3));

    user::ClickCheckBox(form, RESULTS, 0);
    ClickAndWork(form, "Button1", [this](TForm& dialog) {
        EXPECT_THAT(ColumnOf(dialog, RESULTS, 4), Not(IsEmpty()));
        EXPECT_THAT(ColumnOf(dialog, RESULTS, 5), Each(testing::StartsWith("人民")));
        Screenshot(dialog);
        user::Click(dialog, "btnExit");
    });
    // The dialog asked for the references of the checked row alone, which is the payment settled
    // first.
    EXPECT_THAT(Column(Rig.Sent("JRREFQRY", "JRREFQRYX"), "DTANBR"), ElementsAre(Rig.Data.Payments()[0]["DTANBR"]));
    SetCode(form, "btOperaMt", "cbxOPRTYP", "02-");
    // The query after the dialog has refilled the list without its check marks. Row 0 is therefore
    // not excluded along with this one, the payment over 50000000.00.
    user::ClickCheckBox(form, RESULTS, 1);
    SetCode(form, "btnNotUpload", "cbxDESUPL", "N-");

    // The package follows the order of the list, so the sort decides what the upload below must
    // contain. If the first click sorts downwards, 70000000.99 is in front and a second click
    // turns the list round.
    user::ClickHeader(form, RESULTS, AMOUNT_COLUMN);
    if (ColumnOf(form, RESULTS, AMOUNT_COLUMN).front() != "30000000.00") {
        user::ClickHeader(form, RESULTS, AMOUNT_COLUMN); // every list of the class shares one direction, and keeps it
    }
    ASSERT_THAT(ColumnOf(form, RESULTS, AMOUNT_COLUMN), ElementsAre("30000000.00", "50000000.00", "70000000.99"));
    Upload(form, "btUploadXML");
    const std::string package = ReadFile(Delivered(".xml")).value();
    // Cents are cut off, not rounded: 70000000.99 goes out as 70000000. The types come in the same
    // order, 01 for the untouched payment and 02 for the one changed above.
    EXPECT_THAT(ElementValues(package, "amountMoney"), ElementsAre("30000000", "70000000"));
    EXPECT_THAT(ElementValues(package, "operType"), ElementsAre("01", "02"));
    // These are in the order of settling, not of the list: the excluded payment in the middle
    // keeps 01.
    EXPECT_THAT(Column(Rig.Data.Payments(), "UPLFLG"), ElementsAre("02", "01", "02"));
    EXPECT_THAT(ColumnOf(form, RESULTS, 6), testing::Contains(testing::StartsWith("已上")).Times(2));

    Upload(form, "btUploadExcel");
    const auto sheet = ReadWorkbookValues(Delivered("0001_1000_20240506.xlsx")).value();
    // Two payments and two further rows. Having gone out as XML does not keep a payment from the
    // workbook.
    EXPECT_THAT(sheet, SizeIs(4));
    EXPECT_THAT(sheet, Each(Each(Not("Left out"))));
    EXPECT_THAT(Column(Rig.Data.Files(), "FILCOT"), testing::AllOf(SizeIs(3), Each(Not(HasSubstr("Left out")))));
    EXPECT_EQ(TextOf(form, "StatusBar"), "");

    TForm& files = Rig.Windows.Open(PluginWindow::Files);
    WaitUntil([&] { return Find<TControl>(files, "btnQuery").Enabled(); });
    const std::vector<std::string> names = ColumnOf(files, "lvResult", 5);
    ASSERT_THAT(names, SizeIs(3));
    Screenshot(files);
    // More than one listed name can end in .xml, so the row is found by the full name of the
    // delivered package.
    const auto packageRow =
        std::ranges::find_if(names, [this](const std::string& name) { return Delivered(".xml").ends_with(name); });
    user::ClickCheckBox(files, "lvResult", static_cast<int>(packageRow - names.begin()));
    ClickAndWork(files, "Button1", [&](TForm& viewer) {
        // Both sides are simplified because the memo may break lines differently from the file;
        // runs of white space count as one blank.
        EXPECT_EQ(QString::fromStdString(TextOf(viewer, "Memo1")).simplified(),
                  QString::fromStdString(package).simplified());
        Screenshot(viewer);
        user::Click(viewer, "btnExit");
    });
    EXPECT_THAT(Rig.Boxes.TakeTexts(), IsEmpty());
}

TEST_P(ManualReporting, DailyTotalsGoOutInBothFormats)
{
    TForm& form = Rig.OpenSynchronised(PluginWindow::DailyTotals);
    ASSERT_THAT(CellsOf(form, RESULTS), ElementsAre(ElementsAre("2024-05-06", "新增", _, _, "3", _)));
    user::ClickCheckBox(form, RESULTS, 0);
    Screenshot(form);
    SetCode(form, "btOperaMt", "cbxOPRTYP", "02-");
    EXPECT_THAT(ColumnOf(form, RESULTS, 1), ElementsAre("修改"));

    // Drops the requests of the dialog and its query, so that the next check sees those of the
    // upload alone.
    Rig.TakeRequests();
    Upload(form, "btUploadXML");
    // The order matters: the file is reported before the total is flagged, and the list is queried
    // last, when it can show the new flag.
    EXPECT_THAT(Rig.TakeRequests(), ElementsAre("JRCFGGET", "JRFILEUP", "JRTUPFLG", "JRTOTQRY"));
    EXPECT_THAT(ElementValues(ReadFile(Delivered(".xml")).value(), "operType"), ElementsAre("02"));
    Upload(form, "btUploadExcel");
    // One total and two further rows, as in the workbook of the payments.
    EXPECT_THAT(ReadWorkbookValues(Delivered("0003_1000_20240506.xlsx")).value(), SizeIs(3));
    EXPECT_THAT(Column(Rig.Data.Totals(), "UPLFLG"), ElementsAre("02"));

    const TForm& files = Rig.Windows.Open(PluginWindow::Files);
    WaitUntil([&] { return Find<TControl>(files, "btnQuery").Enabled(); });
    EXPECT_THAT(ColumnOf(files, "lvResult", 5),
                UnorderedElementsAre(EndsWith(".xml"), EndsWith(".xml"), EndsWith(".xlsx")));
    EXPECT_THAT(Rig.Boxes.TakeTexts(), IsEmpty());
}

TEST_P(ManualReporting, TheOwnMessagesAreConvertedExactlyOnce)
{
    Rig.Data.SetSampleCount(12);
    TForm& form = Rig.OpenSynchronised(PluginWindow::LargePayments);
    // No row is checked, so both buttons answer with a box and open no dialog; a plain click is
    // enough.
    user::Click(form, "btnNotUpload");
    user::Click(form, "btOperaMt");
    ASSERT_THAT(Rig.Boxes.Shown, SizeIs(2));
    // The boxes share their text but not their icon. The types are read first because TakeTexts
    // empties the list of boxes.
    EXPECT_EQ(Rig.Boxes.Shown[0].Type, MB_ICONINFORMATION);
    EXPECT_EQ(Rig.Boxes.Shown[1].Type, MB_ICONERROR);
    const bool traditional = GetParam().Tag == TRADITIONAL_CHINESE.Tag;
    EXPECT_THAT(Rig.Boxes.TakeTexts(), Each(traditional ? "請至少選擇一條記錄" : "请至少选择一条记录"));
    user::ClickCheckBox(form, RESULTS, 1);
    Screenshot(form);
}

// Hyphens are removed because GoogleTest does not accept them in the names of parameterised tests.
INSTANTIATE_TEST_SUITE_P(Languages, ManualReporting, testing::ValuesIn(standin::LANGUAGES),
                         [](const auto& test) { return std::string(StrReplace(test.param.Tag, "-", "")); });

} // namespace
} // namespace qx
