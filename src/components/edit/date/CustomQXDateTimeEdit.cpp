/*
 * Holds the value as bare digits in the layout that StoragePattern gives for the date type, and
 * converts only at its edges. GetFormatText and SetFormatText go between those digits and
 * DateFormat, while the calendar dialog takes the digits and hands back a TDateTime. SetDateType
 * picks the layout, text type and width; changes to the button's place go through
 * UpdateCompanions.
 */
#include "components/edit/date/CustomQXDateTimeEdit.h"

#include "components/edit/Msgpool.h"
#include "components/edit/date/TCalendarFrm.h"
#include "platform/system/Exception.h"
#include "platform/ui/graphics/Glyphs.h"
#include "platform/ui/model/Application.h"

namespace qx {
namespace {

struct DateKind {
    TTextType TextType;
    int Width;
    const char* WrongLength;
};

// By TDateType.
constexpr DateKind KINDS[] = {{ttDate, 80, "QXCOM54"}, {ttTime, 80, "QXCOM55"}, {ttDateTime, 110, "VZCOM16"}};

} // namespace

TCustomQXDateTimeEdit::TCustomQXDateTimeEdit(TComponent* owner)
    : TCustomQXLabeledEdit(owner), FButton(new TSpeedButton(this))
{
    FButton->SetFlat(true);
    FButton->SetGlyph(DrawGlyph(GlyphKind::Calendar));
    FButton->OnClick = [this] { ButtonOnClick(); };
    TCustomQXLabeledEdit::SetParent(dynamic_cast<TWinControl*>(owner));
    SetDateType(dtDate);
}

void TCustomQXDateTimeEdit::SetDateType(TDateType type)
{
    FDateType = type;
    SetTextType(KINDS[type].TextType);
    SetWidth(KINDS[type].Width);
}

void TCustomQXDateTimeEdit::SetDatePosition(TDatePosition position)
{
    FDatePosition = position;
    UpdateCompanions();
}

void TCustomQXDateTimeEdit::SetDateSpacing(int spacing)
{
    FDateSpacing = spacing;
    UpdateCompanions();
}

void TCustomQXDateTimeEdit::SetGlyph(const TBitmap& glyph)
{
    if (FButton) {
        FButton->SetGlyph(glyph);
    }
}

void TCustomQXDateTimeEdit::UpdateCompanions()
{
    TCustomQXLabeledEdit::UpdateCompanions();
    // FButton is a QPointer and turns null once the button is destroyed.
    if (FButton) {
        Accompany(FButton, *this);
        FButton->SetEnabled(Enabled());
        PlaceBeside(*FButton, *this, FDatePosition == dpLeft ? lpLeft : lpRight, FDateSpacing);
    }
}

QXString TCustomQXDateTimeEdit::GetFormatText() const
{
    const QXString digits = GetText();
    // A lone 0 counts as no value, like the empty text.
    if (digits.empty() || digits == "0") {
        return {};
    }
    const std::string_view stored = StoragePattern(FDateType);
    // ReadStoredDate cuts by position, so the count has to be right first: 8 digits for a date, 6
    // for a time, 14 for both.
    if (digits.size() != stored.size()) {
        throw Exception(CodedMessage(KINDS[FDateType].WrongLength, Language()));
    }
    const std::string_view shown = DateFormat.FormatString;
    return FormatDateTime(shown.empty() ? stored : shown, ReadStoredDate(digits, FDateType));
}

void TCustomQXDateTimeEdit::SetFormatText(std::string_view text)
{
    std::string digits;
    try {
        digits =
            text.empty() ? "" : FormatDateTime(StoragePattern(FDateType), ReadShownDate(text, FDateType, DateFormat));
    } catch (const Exception&) {
        throw Exception(CodedMessage("VZCOM16", Language()));
    }
    // Reached only after a successful conversion, so an unreadable text leaves the old value. In
    // the default format 2024-3-5 is stored as 20240305.
    SetText(digits);
}

void TCustomQXDateTimeEdit::ButtonOnClick()
{
    if (ReadOnly()) {
        return;
    }
    ClearInvalidText();
    const auto calendar = CreateForm<TCalendarFrm>(&Application(), Language(), GetText());
    // Asked again because the edit may turn read-only while the dialog is open.
    if (calendar->ShowModal() == mrOk && !ReadOnly()) {
        SetText(FormatDateTime(StoragePattern(FDateType), calendar->DateTime()));
    }
}

} // namespace qx
