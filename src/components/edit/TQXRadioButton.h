// The framework's radio button.
#pragma once

#include "platform/ui/controls/Buttons.h"

namespace qx {

class TQXRadioButton : public TRadioButton {
    Q_OBJECT

public:
    using TRadioButton::TRadioButton;
};

} // namespace qx
