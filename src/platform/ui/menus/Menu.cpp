/*
 * Builds Qt's menus out of the item tree. Mirror empties a menu and makes one action for each
 * visible item; NewAction gives an item with sub-entries a submenu from NewMenu, which calls
 * Mirror again when that submenu is about to show. A popup menu keeps its QMenu between openings,
 * while a menu bar is refilled after its root reports a change.
 */
#include "platform/ui/menus/Menu.h"

#include "platform/ui/graphics/Font.h"
#include "platform/ui/menus/OwnerDraw.h"

#include <QMenu>
#include <QMenuBar>

namespace qx {
namespace {

void Mirror(const TMenuItem& parent, QWidget& menu);

QMenu* NewMenu(TMenuItem& item, QWidget* parent)
{
    auto* menu = NewOwnerDrawnMenu(parent);
    menu->setFont(ToQFont({}));
    menu->setSeparatorsCollapsible(false);
    // With the item as context the connection ends when the item is freed, so the captured
    // reference cannot dangle.
    QObject::connect(menu, &QMenu::aboutToShow, &item, [&item, menu] { Mirror(item, *menu); });
    return menu;
}

QAction* NewAction(TMenuItem& item, QWidget& menu)
{
    const QString text = item.IsLine() ? QString() : item.CaptionText().Unicode();
    auto* action = new QAction(QPixmap::fromImage(item.Image()), text, &menu);
    BindAction(*action, item);
    action->setObjectName(item.objectName());
    action->setSeparator(item.IsLine());
    action->setEnabled(item.Enabled());
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    if (item.Count() > 0) {
        QMenu* submenu = NewMenu(item, &menu);
        action->setMenu(submenu);
        // QAction does not own its menu. Without this, each refill would leave the old submenus
        // behind as children of the parent menu.
        QObject::connect(action, &QObject::destroyed, submenu, &QObject::deleteLater);
    }
    // Queued, so that the menu has closed before the handler opens a window or frees the menu's owner.
    QObject::connect(
        action, &QAction::triggered, &item, [&item] { item.HandleEvent([&item] { item.Click(); }); },
        Qt::QueuedConnection);
    return action;
}

void Mirror(const TMenuItem& parent, QWidget& menu)
{
    qDeleteAll(menu.actions());
    for (TMenuItem* item : parent.Items()) {
        if (item->Visible()) {
            menu.addAction(NewAction(*item, menu));
        }
    }
}

} // namespace

TPopupMenu::~TPopupMenu()
{
    // The QMenu was made without a parent, so nothing else frees it.
    delete FShown.data();
}

void TPopupMenu::Popup(int x, int y)
{
    Fire(OnPopup);
    // Tested after OnPopup, since the handler may add, show or hide entries.
    if (std::ranges::none_of(Items()->Items(), &TMenuItem::Visible)) {
        return;
    }
    if (!FShown) {
        FShown = NewMenu(*Items(), nullptr);
    }
    FShown->popup({x, y});
}

QMenuBar* TMainMenu::CreateBar(QWidget* window)
{
    auto* bar = NewOwnerDrawnMenuBar(window);
    bar->setNativeMenuBar(false);
    bar->setFont(ToQFont({}));
    bar->resize(window->width(), bar->fontMetrics().height() + 10);
    Mirror(*Items(), *bar);
    // The queued call can arrive after the menu and its root are gone, hence the QPointer.
    const auto follow = [root = QPointer(Items()), bar] {
        if (root) {
            Mirror(*root, *bar);
        }
    };
    connect(Items(), &TMenuItem::Changed, bar, follow, Qt::QueuedConnection);
    connect(this, &QObject::destroyed, bar, &QObject::deleteLater);
    bar->show();
    return bar;
}

} // namespace qx
