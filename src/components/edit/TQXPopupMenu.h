// The framework's pop-up menu.
#pragma once

#include "platform/ui/menus/Menu.h"

namespace qx {

class TQXPopupMenu : public TPopupMenu {
    Q_OBJECT

public:
    using TPopupMenu::TPopupMenu;
};

} // namespace qx
