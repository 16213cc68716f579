// The records behind a list's rows, in the order of adding. A row's Data is its record's position counted from 1, so
// sorting the rows leaves the store alone.
#pragma once

#include "platform/ui/controls/ListItems.h"
#include "types/QXPropertyVector.h"

namespace qx {

class RowStore {
public:
    // Null for a row without a record.
    const QXProperty* Find(const TListItem& item) const;

    // An empty record for a row without one.
    const QXProperty& RecordOf(const TListItem& item) const;

    // Replaces the row's record, or gives it one.
    void Put(TListItem& item, QXProperty record);

    // Removes the row's record, if it has one, and renumbers the other rows.
    void Remove(TListItem& item, const TListItems& items);
    void Clear() { FRecords.clear(); }
    void Reserve(std::size_t more) { ReserveMore(FRecords, more); }

private:
    QXPropertyVector FRecords;
};

} // namespace qx
