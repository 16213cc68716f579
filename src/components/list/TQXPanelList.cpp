#include "components/list/TQXPanelList.h"

#include "components/edit/Msgpool.h"

namespace qx {

TQXPanelList::TQXPanelList(TComponent* owner) : TQXListView(owner)
{
    SetGridLines(true);
}

void TQXPanelList::SetPanel(TPanel* panel)
{
    FPanel = panel;
    if (panel != nullptr) {
        panel->SetVisible(false);
        panel->SetBevelInner(bvLowered);
    }
}

void TQXPanelList::SetPanelPosition()
{
    if (!FPanel) {
        return;
    }
    FPanel->SetLeft(Left() + FPanelLeft);
    if (Selected() == nullptr) {
        FPanel->SetVisible(false);
        return;
    }
    const QRect shown = Selected()->DisplayRect();
    const int rowTop = Top() + ClientRect().top() + shown.top();
    const int below = rowTop + shown.height() + FPanelTop;
    const bool fitsBelow = Parent() == nullptr || below + FPanel->Height() < Parent()->Height();
    FPanel->SetTop(fitsBelow ? below : std::max(rowTop - FPanel->Height() - FPanelTop, 0));
}

void TQXPanelList::SelectItem(TListItem* item, bool selected)
{
    TQXListView::SelectItem(item, selected);
    if (!FPanel) {
        return;
    }
    if (selected) {
        FPanel->BringToFront();
        SetPanelPosition();
    }
    FPanel->SetVisible(selected && FToggledOn);
}

void TQXPanelList::KeyDown(int& key, TShiftState shift)
{
    TQXListView::KeyDown(key, shift);
    if (FShowPanel && FPanel && (key == VK_F5 || (key == 'F' && (shift & ssCtrl) != 0))) {
        FPanel->BringToFront();
        SetPanelPosition();
        FToggledOn = IsSelectedRowInView() && !FPanel->Visible();
        FPanel->SetVisible(FToggledOn);
    }
}

bool TQXPanelList::IsSelectedRowInView()
{
    if (Selected() == nullptr) {
        return false;
    }
    const QRect row = Selected()->DisplayRect();
    return row.top() >= 0 && row.bottom() < ClientHeight();
}

bool TQXPanelList::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        HandleEvent([this] { SetHint(PooledText("VZCOM35", Language())); });
    }
    return TQXListView::event(event);
}

} // namespace qx
