// The framework's panel.
#pragma once

#include "platform/ui/controls/Containers.h"

namespace qx {

class TQXPanel : public TPanel {
    Q_OBJECT

public:
    using TPanel::TPanel;
};

} // namespace qx
