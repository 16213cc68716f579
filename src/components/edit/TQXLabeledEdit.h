// The labelled edit. F3 and Ctrl+F press its search button, if it is given one.
#pragma once

#include "components/edit/TQXSpeedButton.h"
#include "components/edit/typed/CustomQXLabeledEdit.h"

namespace qx {

class TQXLabeledEdit : public TCustomQXLabeledEdit {
    Q_OBJECT
    QX_PUBLISH(qx::TQXSpeedButton*, SpeedButton)

public:
    using TCustomQXLabeledEdit::TCustomQXLabeledEdit;

    TQXSpeedButton* SpeedButton() const { return FSpeedButton; }
    void SetSpeedButton(TQXSpeedButton* button) { FSpeedButton = button; }

protected:
    void KeyDown(int& key, TShiftState shift) override
    {
        TCustomQXLabeledEdit::KeyDown(key, shift);
        if (FSpeedButton && FSpeedButton->Enabled() && (key == VK_F3 || (key == 'F' && (shift & ssCtrl) != 0))) {
            FSpeedButton->Click();
        }
    }

private:
    QPointer<TQXSpeedButton> FSpeedButton;
};

} // namespace qx
