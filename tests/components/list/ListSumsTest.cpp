/*
 * Checks the bars that count and total the rows of a list, one for all rows and one for checked
 * rows, and the dialog that breaks the totals down by group. Column indices set on the list choose
 * what is summed and grouped; changes of rows or checks then renew the captions. Some updates wait
 * for the event loop, so those tests process events before they look.
 */
#include "components/list/ListFixture.h"
#include "components/list/TQXListView.h"
#include "components/list/sums/SumBar.h"
#include "components/list/sums/TfrmSumDetail.h"
#include "support/ScriptedBoxes.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ListSums : public ListFixture<TQXListView> {
protected:
    ListSums()
    {
        View->SetLanguage(ltAnsi);
        // Switched on before any row exists, because a bar switched on later stays hidden until
        // the rows change.
        View->SetSumIsShowAll(true);
        AddColumns({0, 2, 2});
    }

    // The bar is looked up by component name and must already exist, as the result is
    // dereferenced.
    SumBar& Bar(std::string_view name = "SumPanel") const { return *dynamic_cast<SumBar*>(View->FindComponent(name)); }
    int TopRow() const { return View->GetItemAt(1, 1)->Index(); }

    ScriptedBoxes Boxes;
};

TEST_F(ListSums, TheBarShowsCountsAndTotalsByGroup)
{
    struct Case {
        std::string Summed;
        std::string GroupBy;
        bool IfZero;
        std::string Text;
    };
    // Group A adds up to 100 + 200 + 400 = 700 and B& to 300 + 234 = 534. Blank and negative
    // indices are skipped. With IfZero false only non-zero amounts count, so column C leaves A
    // with 1 entry and drops B& altogether.
    const std::vector<Case> cases = {
        {"", "", true, ""},
        {"", "0", true, "   A(3), B&(2)"},
        {"1", "", true, "   B: (5 / 1,234.00)"},
        {"1", " 0, ,-1", true, "   B: A(3 / 700.00), B&(2 / 534.00)"},
        {"1,2", "", true, "   B: (5 / 1,234.00)   C: (5 / -0.50)"},
        {"2", "0", false, "   C: A(1 / -0.50)"},
        {"-1", "", true, ""},
        {"0", "", true, "   A: (5 / 0.00)"},
    };
    for (const auto& [summed, groupBy, ifZero, text] : cases) {
        View->Clear();
        // Clearing hides the bar only once events have run.
        QApplication::processEvents();
        EXPECT_FALSE(Bar().Visible());
        View->SetSumColIndexs(summed);
        View->SetSumGroupBy(groupBy);
        View->SetSumIfZero(ifZero);
        AddRows({{"A", "100", "-0.5"}, {"A", "200", "0"}, {"B&", "300"}, {"A", "400"}, {"B&", "234"}});
        EXPECT_TRUE(Bar().Visible());
        EXPECT_EQ(Bar().Label().Caption(), "Total 5 records" + text);
    }
}

TEST_F(ListSums, ABarSwitchedOnUnderRowsWaitsForTheNextChangeOfThem)
{
    AddRows({{"A", "100"}});
    View->SetSumIsShowAll(false);
    View->SetSumIsShowAll(true);
    QApplication::processEvents();
    EXPECT_FALSE(Bar().Visible());

    AddRows({{"B", "200"}});
    EXPECT_TRUE(Bar().Visible());
    EXPECT_EQ(Bar().Label().Caption(), "Total 2 records");
}

TEST_F(ListSums, TheCheckedBarFollowsEveryCheckAndEveryRemoval)
{
    View->SetCheckboxes(true);
    View->SetSumIsShowChecked(true);
    AddRows({{"a", "1"}, {"b", "20"}});
    const TLabel& label = Bar("CheckPanel").Label();
    EXPECT_EQ(label.Caption(), "Checked 0 records");

    View->SetSumColIndexs("1");
    // The x position of 12 hits the check box of the row.
    ClickRow(1, 12);
    EXPECT_EQ(label.Caption(), "Checked 1 records(records/amount)   B: (1 / 20.00)");
    View->CheckAll();
    EXPECT_THAT(label.Caption(), HasSubstr("(2 / 21.00)"));
    View->SetLanguage(ltGB);
    // Removes the row directly through Items(), past DelItem; the checked bar must still drop it,
    // leaving the 1.00 of row 0.
    View->Items().Delete(1);
    QApplication::processEvents();
    EXPECT_EQ(label.Caption(), "选中 1 笔（笔数/金额）   B: (1 / 1.00)"_gbk);
}

TEST_F(ListSums, TheLastRowCanBeReachedAboveBothBars)
{
    View->SetSumIsShowChecked(true);
    AddNumberedRows(50);
    ClickRow(0);
    user::Press(Qt::Key_End);
    // Three pixels more make it unlikely that the height is a whole number of rows.
    View->SetHeight(View->Height() + 3);
    QApplication::processEvents();

    const QRect last = View->Items()[49]->DisplayRect().translated(View->ClientRect().topLeft());
    // The last row must end above the upper bar, yet less than two row heights away from it.
    EXPECT_LT(last.bottom(), Bar().Top());
    EXPECT_GT(last.bottom(), Bar().Top() - 2 * View->RowHeight());
    EXPECT_EQ(Bar().Top() + View->RowHeight(), Bar("CheckPanel").Top());
    EXPECT_EQ(Bar("CheckPanel").Bounds().bottomRight(), View->ClientRect().bottomRight());

    user::Press(Qt::Key_Home);
    user::Press(Qt::Key_PageDown);
    EXPECT_EQ(TopRow(), 1);
    View->SetSumIsShowAll(false);
    View->SetSumIsShowChecked(false);
    // With both bars gone, the last row may use the space they took.
    user::Press(Qt::Key_End);
    EXPECT_GT(View->Items()[49]->DisplayRect().bottom(), View->ClientHeight() - 2 * View->RowHeight());
}

TEST_F(ListSums, TheDetailDialogListsGroupsExactly)
{
    View->SetSumColIndexs("1,2");
    View->SetSumGroupBy("0");
    View->SetSumIfZero(false);
    AddRows({{"A", "", "7"}, {"B", "10000000000.05", "1"}});
    // GetTotalMoney counts columns from 1, so 2 means B and 0 names no column. The flag limits the
    // sum to checked rows, of which there are none.
    EXPECT_EQ(View->GetTotalMoney(2, false), "10,000,000,000.05");
    EXPECT_EQ(View->GetTotalMoney(2, true), "0.00");
    EXPECT_EQ(View->GetTotalMoney(0, false), "0.00");

    WhenDialogOpens<TfrmSumDetail>([](TfrmSumDetail& dialog) {
        const TListView& table = *dialog.findChild<TListView*>("lvDetail");
        EXPECT_EQ(dialog.Caption(), "Summary detail info");
        EXPECT_EQ(table.Columns()[2]->Caption(), "C records / amount");
        ASSERT_EQ(table.Items().Count(), 2);
        EXPECT_THAT(table.Items()[0]->Cells(), ElementsAre("B", "1 / 10,000,000,000.05", "1 / 1.00"));
        // A has no counted amount in B, so that cell is empty, and A comes second although its row
        // was added first.
        EXPECT_THAT(table.Items()[1]->Cells(), ElementsAre("A", "", "1 / 7.00"));
    });
    user::DoubleClick(Bar().Label());
    // Without this count, a dialog that never opened would skip the checks above unnoticed.
    EXPECT_EQ(DialogsOpened, 1);
}

TEST_F(ListSums, AButtonOffersTheDetailsWhenTheTextDoesNotFit)
{
    View->SetSumColIndexs("1");
    AddRows({{"A", "1234567"}});
    EXPECT_FALSE(Bar().Button().Visible());
    // The caption with 1,234,567.00 no longer fits into this width, which brings up the button.
    View->SetWidth(120);
    ASSERT_TRUE(Bar().Button().Visible());

    WhenDialogOpens<TfrmSumDetail>([](TfrmSumDetail&) {});
    user::Click(Bar().Button());
    EXPECT_EQ(DialogsOpened, 1);
}

TEST_F(ListSums, WhatCannotBeSummedIsReportedAndLeavesNoOldTotal)
{
    View->SetSumColIndexs("1");
    // Counted in ten-thousandths, one such amount is 9,000,000,000,000,000,000, just within a
    // signed 64-bit integer; two are beyond it.
    AddRows({{"A", "900000000000000"}});
    AddRows({{"A", "900000000000000"}});
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(HasSubstr("too large")));
    // The failed total disappears from the caption while the row count stays current.
    EXPECT_EQ(Bar().Label().Caption(), "Total 2 records");

    View->SetSumGroupBy("first");
    AddRows({{"A"}});
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(HasSubstr("first")));
}

TEST(FixedAmount, RoundsBeyondFourDecimalsAndOnlyTheBarsRoundCents)
{
    // The result is in ten-thousandths: -1,000.00005 is -10,000,000.5 of them and rounds away from
    // zero.
    EXPECT_EQ(ToFixedAmount(" -1,000.00005"), -10'000'001);
    EXPECT_EQ(ToFixedAmount("1.2.3"), 0);
    // This is -999.995, which rounding takes to -1,000.00 and cutting to -999.99.
    EXPECT_EQ(RoundedAmountText(-9'999'950), "-1,000.00");
    EXPECT_EQ(CutAmountText(-9'999'950), "-999.99");
}

} // namespace
} // namespace qx
