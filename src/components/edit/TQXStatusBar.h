// The framework's status bar.
#pragma once

#include "platform/ui/controls/StatusBar.h"

namespace qx {

class TQXStatusBar : public TStatusBar {
    Q_OBJECT

public:
    using TStatusBar::TStatusBar;
};

} // namespace qx
