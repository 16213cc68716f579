// Menus. The tree of TMenuItems is the truth; Qt's menus are made from it each time they are shown.
#pragma once

#include "platform/ui/menus/MenuItem.h"

class QMenu;
class QMenuBar;

namespace qx {

class TMenu : public TNonVisualComponent {
    Q_OBJECT

public:
    // The root, whose sub-entries are the menu's entries. It is not one of the menu's components.
    TMenuItem* Items() const { return FRoot.get(); }

protected:
    using TNonVisualComponent::TNonVisualComponent;

private:
    std::unique_ptr<TMenuItem> FRoot = std::make_unique<TMenuItem>(nullptr);
};

class TPopupMenu : public TMenu {
    Q_OBJECT

public:
    explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
    ~TPopupMenu() override;

    // Opens the menu at a point of the screen and returns at once.
    void Popup(int x, int y);

    // Called just before the menu opens.
    TNotifyEvent OnPopup;

private:
    QPointer<QMenu> FShown;
};

class TMainMenu : public TMenu {
    Q_OBJECT

public:
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}

    // A bar in the window that follows the menu's entries.
    QMenuBar* CreateBar(QWidget* window);
};

} // namespace qx
