// The published menu for items that a host makes itself.
#pragma once

#include "components/shell/TCustomQXMenu.h"

namespace qx {

class TQXMenu : public TCustomQXMenu {
    Q_OBJECT
    QX_PUBLISH(qx::TMenuType, MenuType)
    Q_PROPERTY(qx::TMenuItem* Items READ Items)
    QX_PUBLISH(bool, VerticalBarDrawn)
    QX_PUBLISH(int, VerticalBarWidth)
    QX_PUBLISH(std::string, VerticalText)
    QX_PUBLISH(qx::TImageList*, LargeImages)
    QX_PUBLISH(qx::TImageList*, SmallImages)

public:
    using TCustomQXMenu::TCustomQXMenu;
};

} // namespace qx
