// The framework's push button. Rules that go by class tell it from TQXBitBtn.
#pragma once

#include "platform/ui/controls/Buttons.h"

namespace qx {

class TQXButton : public TBitBtn {
    Q_OBJECT

public:
    using TBitBtn::TBitBtn;
};

} // namespace qx
