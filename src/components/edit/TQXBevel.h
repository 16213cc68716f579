// The framework's line or frame.
#pragma once

#include "platform/ui/controls/Decorations.h"

namespace qx {

class TQXBevel : public TBevel {
    Q_OBJECT

public:
    using TBevel::TBevel;
};

} // namespace qx
