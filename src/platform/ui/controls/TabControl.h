// A row of tabs over one client area.
#pragma once

#include "platform/ui/model/WinControl.h"

#include <QTabBar>

namespace qx {

class TTabControl : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL

public:
    explicit TTabControl(TComponent* owner) : TWinControl(owner), FTabs(Wrap<QTabBar>()) { MakeFocusable(); }

    void AddTab(const TText& text) { FTabs->addTab(text.Unicode()); }
    int TabIndex() const { return FTabs->currentIndex(); }

private:
    QTabBar* FTabs;
};

} // namespace qx
