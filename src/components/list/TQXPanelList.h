// A data list with a detail panel that follows the selected row. F5 or Ctrl+F switches the panel on and off.
#pragma once

#include "components/list/TQXListView.h"
#include "platform/ui/controls/Containers.h"

namespace qx {

class TQXPanelList : public TQXListView {
    Q_OBJECT
    QX_PUBLISH(bool, ShowPanel)
    QX_PUBLISH(int, PanelLeft)
    QX_PUBLISH(int, PanelTop)

public:
    explicit TQXPanelList(TComponent* owner);

    // The form's own panel, with the same parent as the list.
    TPanel* Panel() const { return FPanel; }
    void SetPanel(TPanel* panel);

    // Whether the keys work.
    bool ShowPanel() const { return FShowPanel; }
    void SetShowPanel(bool show) { FShowPanel = show; }

    // The panel's distances from the list's left edge and from the selected row.
    int PanelLeft() const { return FPanelLeft; }
    void SetPanelLeft(int distance) { FPanelLeft = distance; }
    int PanelTop() const { return FPanelTop; }
    void SetPanelTop(int distance) { FPanelTop = distance; }

    // Below the selected row, or above it where the parent has no room below.
    void SetPanelPosition();

protected:
    void SelectItem(TListItem* item, bool selected) override;
    void KeyDown(int& key, TShiftState shift) override;
    bool event(QEvent* event) override;

private:
    bool IsSelectedRowInView();

    QPointer<TPanel> FPanel;
    int FPanelLeft = 80;
    int FPanelTop = 30;
    bool FShowPanel = true;
    bool FToggledOn = false;
};

} // namespace qx
