// The column-set list that forms place. Besides the default menu it has one on its column headers, which opens the
// column chooser.
#pragma once

#include "components/list/DefaultListMenu.h"
#include "components/list/TCustomQXListViewColDyn.h"

namespace qx {

class TQXListViewColDyn : public TCustomQXListViewColDyn, public DefaultListMenu {
    Q_OBJECT
    QX_PUBLISH_RECORD_LIST
    QX_PUBLISH_LIST_OPTIONS

public:
    explicit TQXListViewColDyn(TComponent* owner);

    // Builds the headers' menu, once; its caption stays in the language of that moment.
    void InitColRightClickPopupMenu();

    // Lets the user choose the columns, then saves and applies the choice.
    void ModifyColumnMenuEvent();

protected:
    void ColRightClick(TListColumn* column, QPoint point) override;
    void KeyDown(int& key, TShiftState shift) override;
    TPopupMenu& PrepareMenu() override;

private:
    TPopupMenu* FColRightClickPopupMenu = nullptr; // one of the list's components
    bool FColRightClicked = false;
};

} // namespace qx
