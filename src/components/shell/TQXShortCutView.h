// The published shortcut view, which also opens the editor.
#pragma once

#include "components/shell/TCustomQXShortCutView.h"

namespace qx {

class TQXShortCutView : public TCustomQXShortCutView {
    Q_OBJECT
    Q_PROPERTY(qx::TListItems* Items READ PublishedItems)
    QX_PUBLISH(qx::TAlign, Align)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, ImeName)
    QX_PUBLISH(qx::TImageList*, LargeImages)
    QX_PUBLISH(qx::TIconOptions, IconOptions)

public:
    using TCustomQXShortCutView::TCustomQXShortCutView;

    // Returns when the user has closed the editor.
    void EditShortCuts();

private:
    TListItems* PublishedItems() { return &Items(); }
};

} // namespace qx
