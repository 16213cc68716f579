// The framework's check box.
#pragma once

#include "platform/ui/controls/Buttons.h"

namespace qx {

class TQXCheckBox : public TCheckBox {
    Q_OBJECT

public:
    using TCheckBox::TCheckBox;
};

} // namespace qx
