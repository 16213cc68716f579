// A long text that the user reads and copies from but does not edit, such as a stored package of a busy day.
#pragma once

#include "platform/ui/controls/TextView.h"

namespace qx {

class TQXTextView : public TCustomTextView {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(qx::TAlign, Align)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(int, TabOrder)

public:
    using TCustomTextView::TCustomTextView;
};

} // namespace qx
