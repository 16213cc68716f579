// A list box whose texts are also the keys of records. Removing an item does not forget its record.
#pragma once

#include "platform/ui/controls/ListBox.h"
#include "types/QXPropertyVector.h"

namespace qx {

class TCustomQXListBox : public TCustomListBox {
    Q_OBJECT

public:
    explicit TCustomQXListBox(TComponent* owner) : TCustomListBox(owner) { TControl::SetBounds(0, 0, Width(), 13); }

    void Add(const std::string& key) { Items().Add(key); }
    void Add(const std::string& key, const QXProperty& record);

    // Both throw Exception when nothing is selected. A key without a record has an empty one.
    QXString GetSelected() const { return Items()[ItemIndex()]; }
    void GetSelected(QXProperty& record) { record = FRecords[GetSelected()]; }
    bool IsEverSelected() const { return SelCount() > 0; }

    // These append, in the order of the items.
    void GetList(QXStringVector& keys) const;
    void GetData(QXPropertyVector& records);

private:
    std::map<std::string, QXProperty> FRecords;
};

} // namespace qx
