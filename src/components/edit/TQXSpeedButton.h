// The framework's button that takes no focus, wide enough for a caption.
#pragma once

#include "platform/ui/controls/Buttons.h"

namespace qx {

class TQXSpeedButton : public TSpeedButton {
    Q_OBJECT

public:
    explicit TQXSpeedButton(TComponent* owner) : TSpeedButton(owner) { TControl::SetBounds(0, 0, 68, 22); }
};

} // namespace qx
