// The framework's push button with a picture.
#pragma once

#include "platform/ui/controls/Buttons.h"

namespace qx {

class TQXBitBtn : public TBitBtn {
    Q_OBJECT

public:
    using TBitBtn::TBitBtn;
};

} // namespace qx
