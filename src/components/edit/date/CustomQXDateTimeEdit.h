// A labelled edit for a date, a time or both, with a button that opens a calendar. Its text is always digits.
#pragma once

#include "components/edit/date/DateTexts.h"
#include "components/edit/typed/CustomQXLabeledEdit.h"
#include "platform/ui/controls/Buttons.h"

namespace qx {

enum TDatePosition : int { dpLeft, dpRight };

class TCustomQXDateTimeEdit : public TCustomQXLabeledEdit {
    Q_OBJECT

public:
    // An owner that is a windowed control becomes the parent too.
    explicit TCustomQXDateTimeEdit(TComponent* owner);

    // The value as DateFormat shows it. Both throw Exception for a text that is not such a value.
    QXString GetFormatText() const;
    void SetFormatText(std::string_view text);

    // Also sets TextType and the width.
    TDateType DateType() const { return FDateType; }
    void SetDateType(TDateType type);

    // The button.
    TSpeedButton* Button() const { return FButton; }
    TDatePosition DatePosition() const { return FDatePosition; }
    void SetDatePosition(TDatePosition position);
    int DateSpacing() const { return FDateSpacing; }
    void SetDateSpacing(int spacing);
    TBitmap Glyph() const { return FButton ? FButton->Glyph() : TBitmap(); }
    void SetGlyph(const TBitmap& glyph);

    TDateFormat DateFormat;

protected:
    void UpdateCompanions() override;

private:
    void ButtonOnClick();

    QPointer<TSpeedButton> FButton;
    TDateType FDateType = dtDate;
    TDatePosition FDatePosition = dpRight;
    int FDateSpacing = 2;
};

} // namespace qx
