// One line of totals along the bottom of a list. A double click on it asks for the details, and so does the button
// that it can show when the text does not fit.
#pragma once

#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/Containers.h"
#include "platform/ui/controls/Label.h"

namespace qx {

class SumBar : public TPanel {
public:
    // Hidden at first.
    SumBar(TWinControl& list, bool offersButton, const TNotifyEvent& showDetails);

    TLabel& Label() const { return *FLabel; }
    TSpeedButton& Button() const { return *FButton; }

    void ShowText(const TText& text, const TText& hint);

protected:
    void Resized() override;
    void FontChanged() override;

private:
    void FitLabel();

    TLabel* FLabel;
    TSpeedButton* FButton;
    bool FOffersButton;
};

} // namespace qx
