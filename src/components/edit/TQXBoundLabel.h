// A label that a field makes for itself and keeps beside it.
#pragma once

#include "platform/ui/controls/Label.h"

namespace qx {

// Starts out with its owner's name as caption, or an empty one without an owner. Left and Top are
// published for reading only.
class TQXBoundLabel : public TCustomLabel {
    Q_OBJECT
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TAlignment, Alignment)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(bool, AutoSize)
    QX_PUBLISH(bool, Transparent)
    QX_PUBLISH(bool, WordWrap)
    QX_PUBLISH(int, Width)
    QX_PUBLISH(int, Height)
    Q_PROPERTY(int Left READ Left)
    Q_PROPERTY(int Top READ Top)

public:
    explicit TQXBoundLabel(TComponent* owner) : TCustomLabel(owner)
    {
        // The qualified call goes straight to TComponent's version, past any override in between.
        TComponent::SetName("SubLabel");
        SetCaption(owner != nullptr ? owner->Name() : "");
    }
};

} // namespace qx
