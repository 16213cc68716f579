#include "components/list/rows/RowStore.h"

namespace qx {

const QXProperty* RowStore::Find(const TListItem& item) const
{
    return item.Data >= 1 && item.Data <= std::ssize(*FRecords) ? &(*FRecords)[item.Data - 1] : nullptr;
}

const QXProperty& RowStore::RecordOf(const TListItem& item) const
{
    static const QXProperty none;
    const QXProperty* record = Find(item);
    return record != nullptr ? *record : none;
}

void RowStore::Put(TListItem& item, QXProperty record)
{
    QXPropertyVector& records = Writable();
    if (Find(item) != nullptr) {
        records[item.Data - 1] = std::move(record);
    } else {
        records.push_back(std::move(record));
        item.Data = std::ssize(records);
    }
}

void RowStore::Remove(TListItem& item, const TListItems& items)
{
    if (Find(item) == nullptr) {
        return;
    }
    const std::intptr_t removed = std::exchange(item.Data, 0);
    QXPropertyVector& records = Writable();
    records.erase(records.begin() + removed - 1);
    for (TListItem* other : items.All()) {
        if (other->Data > removed) {
            --other->Data;
        }
    }
}

void RowStore::Clear()
{
    FRecords = std::make_shared<QXPropertyVector>();
    FShared = false;
}

std::shared_ptr<const QXPropertyVector> RowStore::Share()
{
    FShared = true;
    return FRecords;
}

QXPropertyVector& RowStore::Writable()
{
    if (std::exchange(FShared, false)) {
        FRecords = std::make_shared<QXPropertyVector>(*FRecords);
    }
    return *FRecords;
}

} // namespace qx
