// The Qt menus that leave measuring and drawing to the items that have handlers for it.
#pragma once

#include "platform/ui/menus/MenuItem.h"

class QAction;
class QMenu;
class QMenuBar;

namespace qx {

QMenu* NewOwnerDrawnMenu(QWidget* parent);
QMenuBar* NewOwnerDrawnMenuBar(QWidget* parent);

// Tells those menus which item the action stands for.
void BindAction(QAction& action, TMenuItem& item);

} // namespace qx
