// The side of the base form that applies the user's settings and appearance pattern. Each step visits a control and
// its windowed descendants, children first, and touches only what a class publishes. A null control is passed by; a
// pattern value that is no integer throws Exception.
#pragma once

#include "platform/ui/model/WinControl.h"
#include "types/QXPropertyVector.h"

namespace qx {

class FormAppearance {
public:
    // All of the steps below, in their order.
    void ApplyUserSettings(TWinControl* control) const;

    void SetFontSettings(TWinControl* control) const;
    void SetColorSettings(TWinControl* control) const;
    static void SetImeSettings(TWinControl* control);
    static void SetLabelAlignment(TWinControl* control);
    static void SetFlatButtons(TWinControl* control);
    static void SetLanguageSettings(TWinControl* control);

protected:
    void LoadPattern();

    // The pattern's record for exactly the control's class; empty when there is none.
    QXProperty PatternOf(const TControl& control) const;

private:
    QXPropertyVector FPattern;
};

} // namespace qx
