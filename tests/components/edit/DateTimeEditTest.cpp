#include "FieldTest.h"
#include "components/edit/TQXDateTimeEdit.h"
#include "components/edit/date/TCalendarFrm.h"
#include "platform/system/Exception.h"
#include "platform/ui/model/Timer.h"
#include "support/FakeClock.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class DateTimeEdit : public FieldTest {
protected:
    // Clicks the edit's button and, in the dialog, does the work and then clicks the named button.
    void UseCalendar(std::string_view button, const std::function<void(TCalendarFrm&)>& work = {})
    {
        Enter(Edit);
        QTimer::singleShot(0, Form.get(), [&] {
            auto* dialog = qobject_cast<TCalendarFrm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            OwnedBy<TTimer>(*dialog)->SetEnabled(false);
            Fire(work, *dialog);
            user::Click(*dynamic_cast<TControl*>(dialog->FindComponent(button)));
        });
        user::Click(*Edit->Button());
    }

    FakeClock Clock{{2024, 6, 15, 10, 20, 30}};
    TQXDateTimeEdit* Edit = Place<TQXDateTimeEdit>();
};

TEST_F(DateTimeEdit, ConvertsBetweenDigitsAndDisplayText)
{
    struct Case {
        TDateType Type;
        TDateFormat Format;
        const char* Shown;
        const char* Digits;
    };
    const std::vector<Case> cases = {
        {dtDate, {}, "2024-01-31", "20240131"},
        {dtDate, {}, "", ""},
        {dtDate, {"dd/mm/yy", '/'}, "29/02/24", "20240229"},
        {dtTime, {"hh:nn:ss"}, "23:05:09", "230509"},
        {dtDateTime, {"yyyy-mm-dd hh.nn.ss", '-', '.'}, "2024-01-31 23.05.09", "20240131230509"},
    };
    for (const auto& [type, format, shown, digits] : cases) {
        Edit->SetDateType(type);
        Edit->DateFormat = format;
        Edit->SetFormatText(shown);
        EXPECT_EQ(Edit->Text(), digits);
        EXPECT_EQ(Edit->GetFormatText(), shown);
    }
}

TEST_F(DateTimeEdit, RefusesWhatIsNoDate)
{
    Edit->SetText("2024013");
    for (const char* text : {"31/01/2024", "2023-02-29", "2024--01", "2024-01-99999999999"}) {
        EXPECT_THAT([&] { Edit->SetFormatText(text); }, ThrowsMessage<Exception>(StartsWith("VZCOM16 "))) << text;
    }
    EXPECT_THAT([&] { Edit->GetFormatText(); }, ThrowsMessage<Exception>(StartsWith("QXCOM54 ")));
    Edit->SetText("20241301");
    EXPECT_THROW(Edit->GetFormatText(), Exception);
    Edit->SetText("0");
    EXPECT_EQ(Edit->GetFormatText(), "");
}

TEST_F(DateTimeEdit, OnlyOkTakesTheChosenDay)
{
    const auto nextDay = [](TCalendarFrm& dialog) {
        EXPECT_EQ(dialog.DateTime(), (TDateTime{2024, 2, 29, 10, 20, 30}));
        user::Press(Qt::Key_Right);
    };
    Edit->SetText("20240229");
    UseCalendar("CancelBtn", nextDay);
    EXPECT_EQ(Edit->Text(), "20240229");
    UseCalendar("OkBtn", nextDay);
    EXPECT_EQ(Edit->Text(), "20240301");
}

TEST_F(DateTimeEdit, TheClockCarriesIntoTheDateAndTheHourCanBeTyped)
{
    Edit->SetDateType(dtDateTime);
    Edit->SetText("20240131235958");
    UseCalendar("OkBtn", [](TCalendarFrm& dialog) {
        Fire(OwnedBy<TTimer>(dialog)->OnTimer);
        Fire(OwnedBy<TTimer>(dialog)->OnTimer);
        user::Press(Qt::Key_Tab);
        user::Type("17");
    });
    EXPECT_EQ(Edit->Text(), "20240201170000");
}

TEST_F(DateTimeEdit, WrongDigitsAreReportedAndTheDialogOpensAtToday)
{
    Edit->SetText("20241301");
    UseCalendar("OkBtn");
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(StartsWith("VZCOM04 ")));
    EXPECT_EQ(Edit->Text(), "20240615");
}

TEST_F(DateTimeEdit, AReadOnlyEditIgnoresItsButton)
{
    Edit->SetText("20241301");
    Edit->SetReadOnly(true);
    UseCalendar("OkBtn");
    EXPECT_EQ(Edit->Text(), "20241301");
}

TEST_F(DateTimeEdit, TheButtonFollowsTheEditAndOnlyAWindowedOwnerIsTheParent)
{
    Edit->SetDatePosition(dpLeft);
    Edit->SetEnabled(false);
    EXPECT_EQ(Edit->Button()->Left(), 75);
    EXPECT_FALSE(Edit->Button()->Enabled());

    EXPECT_EQ(TQXDateTimeEdit(Form.get()).Button()->Parent(), Form.get());
    EXPECT_EQ(TQXDateTimeEdit(Edit->Button()).Parent(), nullptr);
    EXPECT_EQ(TQXDateTimeEdit(nullptr).Parent(), nullptr);
}

} // namespace
} // namespace qx
