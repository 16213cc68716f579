// The published start menu.
#pragma once

#include "components/shell/TCustomStartMenu.h"

namespace qx {

class TQXStartMenu : public TCustomStartMenu {
    Q_OBJECT
    QX_PUBLISH(qx::TMenuType, MenuType)
    Q_PROPERTY(qx::TMenuItem* Items READ Items)
    QX_PUBLISH(bool, VerticalBarDrawn)
    QX_PUBLISH(std::string, VerticalText)
    QX_PUBLISH(qx::TImageList*, LargeImages)
    QX_PUBLISH(qx::TImageList*, SmallImages)
    QX_PUBLISH(std::string, Bitmap)

public:
    using TCustomStartMenu::TCustomStartMenu;
};

} // namespace qx
