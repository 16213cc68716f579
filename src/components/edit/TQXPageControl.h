// The framework's stack of tabbed pages.
#pragma once

#include "platform/ui/controls/PageControl.h"

namespace qx {

class TQXPageControl : public TPageControl {
    Q_OBJECT

public:
    using TPageControl::TPageControl;
};

} // namespace qx
