/*
 * Builds the dialog in code, fills it from the start text and lets a timer advance it. The
 * controls are the only place where the value is kept: TmTimer reads them through DateTime, moves
 * on by one second and writes the result back, so a day or hour picked by the user is carried
 * along. The clock counts from what is shown and does not look at the system time again.
 */
#include "components/edit/date/TCalendarFrm.h"

#include "components/edit/Msgpool.h"
#include "components/edit/date/DateTexts.h"
#include "platform/system/Exception.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/Containers.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/model/Timer.h"

#include <QDateTime>

namespace qx {
namespace {

TDateTime StartValue(std::string_view text)
{
    const TDateTime now = Now();
    // A date alone gets the present time, so 20240305 at 14:30:05 becomes 20240305143005. A text
    // that does not end up with 14 digits, such as a time alone, starts at now.
    const std::string digits =
        std::string(text) + (text.size() == StoragePattern(dtDate).size() ? FormatDateTime("hhnnss", now) : "");
    try {
        return digits.size() == StoragePattern(dtDateTime).size() ? ReadStoredDate(digits, dtDateTime) : now;
    } catch (const Exception&) {
        return now;
    }
}

} // namespace

TCalendarFrm::TCalendarFrm(TComponent* owner, TLanguageType language, std::string_view dateText) : TForm(owner)
{
    LayOut(language);
    ShowValue(StartValue(dateText));
    // Comes last, since each tick reads the controls that ShowValue has filled.
    auto* clock = Add<TTimer>("Tm");
    clock->OnTimer = [this] { TmTimer(); };
    clock->SetInterval(1000);
}

void TCalendarFrm::LayOut(TLanguageType language)
{
    const auto text = [language](std::string_view code) { return PooledText(code, language); };
    SetName("CalendarFrm");
    SetCaption(text("VZCOM46"));
    SetClientSize(294, 280);
    BorderStyle = bsDialog;
    Position = poMainFormCenter;

    auto* date = Add<TGroupBox>("grpDate", this, {8, 8, 273, 177}, text("VZCOM46"));
    FCalendar = Add<TMonthCalendar>("MonthCalendar1", date, {3, 21, 267, 153});
    FCalendar->SetTitleBackColor(clTeal);
    FCalendar->SetLocale(QLocale(language == ltAnsi ? "en_US" : language == ltBIG5 ? "zh_TW" : "zh_CN"));

    // Each field follows the unit before it, which is longer in English.
    auto* time = Add<TGroupBox>("grpTime", this, {8, 191, 273, 52}, text("VZCOM47"));
    // Returns the left edge for the next field, so the fields must be made from left to right. The
    // hour field ends at 58, its label starts at 60, and with a label 12 wide the minutes start at
    // 76.
    const auto addUnit = [&](std::string_view name, const TControl& field, std::string_view code) {
        const auto* label = Add<TLabel>(name, time, {field.Left() + field.Width() + 2, 22, 0, 0}, text(code));
        return label->Left() + label->Width() + 4;
    };
    FHourSed = Add<TSpinEdit>("HourSed", time, {14, 19, 44, 22});
    FHourSed->SetRange(0, 23);
    FMinEd = Add<TEdit>("MinEd", time, {addUnit("Label2", *FHourSed, "VZCOM48"), 20, 26, 21});
    FSecEd = Add<TEdit>("SecEd", time, {addUnit("Label3", *FMinEd, "VZCOM49"), 20, 26, 21});
    addUnit("Label4", *FSecEd, "VZCOM50");
    FMinEd->SetReadOnly(true);
    FSecEd->SetReadOnly(true);

    Add<TBitBtn>("OkBtn", this, {115, 249, 80, 22}, text("VZCOM44"))->SetKind(bkOK);
    Add<TBitBtn>("CancelBtn", this, {201, 249, 80, 22}, text("VZCOM45"))->SetKind(bkCancel);
}

TDateTime TCalendarFrm::DateTime() const
{
    TDateTime value = FCalendar->Date();
    value.Hour = FHourSed->Value();
    value.Minute = StrToInteger(FMinEd->Text());
    value.Second = StrToInteger(FSecEd->Text());
    return value;
}

void TCalendarFrm::ShowValue(const TDateTime& value)
{
    FCalendar->SetDate(value);
    FHourSed->SetValue(value.Hour);
    FMinEd->SetText(IntToString(value.Minute));
    FSecEd->SetText(IntToString(value.Second));
}

void TCalendarFrm::TmTimer()
{
    const TDateTime shown = DateTime();
    if (shown.Second < 59) {
        FSecEd->SetText(IntToString(shown.Second + 1));
        return;
    }
    // The seconds are left out and a whole minute is added, so 23:59:59 on 31 December turns to
    // 00:00:00 on 1 January. UTC has no clock changes that could skip or repeat an hour.
    const QDateTime next =
        QDateTime({shown.Year, shown.Month, shown.Day}, {shown.Hour, shown.Minute}, Qt::UTC).addSecs(60);
    ShowValue({next.date().year(), next.date().month(), next.date().day(), next.time().hour(), next.time().minute()});
}

} // namespace qx
