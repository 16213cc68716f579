// Shows records as pairs of name and value, side by side: columns 0 and 1 hold one pair, 2 and 3 the next, and so on.
// With fewer than two columns there is no room for a pair, and none is added.
#pragma once

#include "components/list/TCustomQXListView.h"

namespace qx {

class TQXDetailList : public TCustomQXListView {
    Q_OBJECT
    QX_PUBLISH_RECORD_LIST
    QX_PUBLISH(bool, AutoSize)

public:
    explicit TQXDetailList(TComponent* owner);

    // Whether name columns are as wide as the widest name and value columns share the rest.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize) { FAutoSize = autoSize; }

    using TCustomQXListView::Add;

    // Each record starts a row. A key such as "01-Name" orders its pair and shows as "Name".
    void Add(const QXProperty& record);
    void Add(const QXPropertyVector& records);

    // Each text is a name, or a name and a value with the separator between them. Without a separator each is a cell.
    void Add(const QXStringVector& texts, std::string_view separator);

    // Returns the width that the name columns got, or 0 when nothing was adjusted.
    int AdjustColWidth();
    int GetMaxColWidth() const;
    void AdjustSize() { AdjustColWidth(); }

protected:
    void ClientResized() override;

private:
    void AddPairs(const QXProperty& record);
    void AddCells(const QXStringVector& cells, int cellsPerRow);
    int PairsPerRow() const { return Columns().Count() / 2; }

    bool FAutoSize = true;
};

} // namespace qx
