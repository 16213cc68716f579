// The framework's group box.
#pragma once

#include "platform/ui/controls/Containers.h"

namespace qx {

class TQXGroupBox : public TGroupBox {
    Q_OBJECT

public:
    using TGroupBox::TGroupBox;
};

} // namespace qx
