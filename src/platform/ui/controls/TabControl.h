// A row of tabs over one client area.
#pragma once

#include "platform/ui/model/WinControl.h"

#include <QTabBar>

namespace qx {

class TTabControl : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL

public:
    explicit TTabControl(TComponent* owner) : TWinControl(owner) { Wrap<QTabBar>(); }
};

} // namespace qx
