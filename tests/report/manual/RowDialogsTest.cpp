/*
 * Drives the dialogs that act on checked rows of the payments and totals windows, and checks what
 * they send, what they report and whether they close. Each test starts from OpenSynchronised,
 * which empties the journal, so TakeRequests later returns just the traffic of the dialogs and of
 * the list query behind them. Failures are ordered from the bank before the click that meets them.
 * Reading texts or requests also removes them, so every check covers what happened since the one
 * before.
 */
#include "report/manual/ManualWindows.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has to be asked inside the dialog's callback, right after the click: a button closes a modal
// form by setting a result other than mrNone.
bool StaysOpen(const TForm& dialog)
{
    return dialog.ModalResult() == mrNone;
}

TEST(RowDialogs, SetEveryCheckedPaymentAndStayOpenAfterAFailure)
{
    struct Case {
        const char* Button;
        // The records travel in a section named after the function with an X added, such as
        // JROPTSETX for JROPTSET.
        QXString Function;
        const char* Key;
        // The code sent when the user chooses nothing and just clicks btnOper.
        const char* FirstCode;
        const char* FailureText;
    };
    const Case cases[] = {
        {"btOperaMt", "JROPTSET", "OPRTYP", "01", "设置操作类型失败！"},
        {"btnNotUpload", "JRDUPSET", "DESUPL", "N", "设置不上报失败！"},
    };
    ManualWindows rig;
    const TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    for (const Case& each : cases) {
        // Needed in each round, as the query after the previous dialog cleared the marks. Row 1
        // stays unchecked to show that it is not sent.
        user::ClickCheckBox(form, RESULTS, 0);
        user::ClickCheckBox(form, RESULTS, 2);
        // Fails one call, so the second click on btnOper gets through.
        rig.Bank().Fail({each.Function});
        ClickAndWork(form, each.Button, [&](TForm& dialog) {
            user::Click(dialog, "btnOper");
            // The bank's message comes first, then the dialog's own.
            EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004"), each.FailureText));
            EXPECT_TRUE(StaysOpen(dialog));
            user::Click(dialog, "btnOper");
            EXPECT_FALSE(StaysOpen(dialog));
        });
        const auto recordOf = [&](int row) {
            return QXProperty{{"DTANBR", rig.Data.Payments()[row]["DTANBR"]}, {each.Key, each.FirstCode}};
        };
        // Sent returns the latest request, here the successful retry, which must still carry both
        // rows.
        EXPECT_THAT(rig.Sent(each.Function, each.Function + "X"), ElementsAre(recordOf(0), recordOf(2)));
        EXPECT_THAT(rig.TakeRequests(), ElementsAre(each.Function, each.Function, "JRPAYQRY"));
    }
}

TEST(RowDialogs, SendNothingWithoutACodeOrWhenCancelled)
{
    ManualWindows rig;
    for (const PluginWindow window : {PluginWindow::LargePayments, PluginWindow::DailyTotals}) {
        const TForm& form = rig.OpenSynchronised(window);
        user::ClickCheckBox(form, RESULTS, 0);
        ClickAndWork(form, "btOperaMt", [&](TForm& dialog) {
            // The box starts with a code, so it has to be emptied to get the refusal.
            user::Fill(dialog, "cbxOPRTYP", "");
            user::Click(dialog, "btnOper");
            EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("操作类型不能为空。"));
            EXPECT_TRUE(StaysOpen(dialog));
            user::Click(dialog, "btnExit");
            EXPECT_EQ(dialog.ModalResult(), mrAbort);
        });
        // The list is queried again even after a cancelled dialog; no setting request may come
        // before that.
        EXPECT_THAT(rig.TakeRequests(), ElementsAre(testing::EndsWith("QRY")));
    }
}

TEST(RowDialogs, TheDialogOfTheTotalsClosesAfterAFailureToo)
{
    ManualWindows rig;
    const TForm& form = rig.OpenSynchronised(PluginWindow::DailyTotals);
    user::ClickCheckBox(form, RESULTS, 0);
    rig.Bank().Fail({"JRTOPTSE"});
    ClickAndWork(form, "btOperaMt", [](TForm& dialog) {
        user::Click(dialog, "btnOper");
        EXPECT_FALSE(StaysOpen(dialog));
    });
    // One box: unlike the dialogs of the payments, this one adds no text of its own and offers no
    // retry.
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));
    // A total is identified by its date, not by a number. The section's name is not the function's
    // with an X here, so both are spelled out.
    EXPECT_THAT(rig.Sent("JRTOPTSE", "JRTOPSETX"), ElementsAre(QXProperty{{"DTADAT", "2024-05-06"}, {"OPRTYP", "01"}}));
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRTOPTSE", "JRTOTQRY"));
}

TEST(RowDialogs, DetailsShowNamesForKnownCodesAndOneBoxForAFailure)
{
    ManualWindows rig;
    const TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    user::ClickCheckBox(form, RESULTS, 0);
    // 03 is a known type and is shown by name, while currency 99 has no name and leaves its cell
    // empty. The other values appear as they were sent.
    rig.Answer("JRREFQRY", {{"JRREFQRYZ",
                             {{{"TRSDAT", "a"},
                               {"ARLDAT", "b"},
                               {"BUSNBR", "c"},
                               {"OPRTYP", "03"},
                               {"TRSAMT", "1234567.8"},
                               {"CCYNBR", "99"}}}}});
    ClickAndWork(form, "Button1", [](TForm& dialog) {
        EXPECT_THAT(CellsOf(dialog, RESULTS), ElementsAre(ElementsAre("a", "b", "c", "代发工资", "1234567.8", "")));
    });

    // The ordered failure takes precedence over the answer set above. The dialog opens all the
    // same, with an empty list.
    rig.Bank().Fail({"JRREFQRY"});
    ClickAndWork(form, "Button1", [](TForm& dialog) { EXPECT_THAT(CellsOf(dialog, RESULTS), IsEmpty()); });
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(_));
    // Row 0 is still checked for the second click, because looking at details does not query the
    // payments again.
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRREFQRY", "JRREFQRY"));
}

} // namespace
} // namespace qx
