// The data list that forms place, with a ready-made menu and keys to copy, check, print and save.
#pragma once

#include "components/list/DefaultListMenu.h"
#include "components/list/TCustomQXListView.h"

namespace qx {

class TQXListView : public TCustomQXListView, public DefaultListMenu {
    Q_OBJECT
    QX_PUBLISH_RECORD_LIST
    QX_PUBLISH_LIST_OPTIONS
    QX_PUBLISH(bool, PrintSumInf)

public:
    explicit TQXListView(TComponent* owner)
        : TCustomQXListView(owner), DefaultListMenu(static_cast<RecordListView&>(*this))
    {
    }

protected:
    void KeyDown(int& key, TShiftState shift) override
    {
        TCustomQXListView::KeyDown(key, shift);
        RunShortcut(key, shift);
    }
};

} // namespace qx
