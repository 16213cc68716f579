// The records behind a list's rows, in the order of adding. A row's Data is its record's position counted from 1, so
// sorting the rows leaves the store alone.
#pragma once

#include "platform/ui/controls/ListItems.h"
#include "types/QXPropertyVector.h"

#include <memory>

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
    void Clear();
    void Reserve(std::size_t more) { ReserveMore(Writable(), more); }

    // The records as they stand, for readers on any thread. The store never changes them again: a later change works
    // on a copy of its own, and clearing leaves them to their readers.
    std::shared_ptr<const QXPropertyVector> Share();

private:
    QXPropertyVector& Writable();

    std::shared_ptr<QXPropertyVector> FRecords = std::make_shared<QXPropertyVector>();
    bool FShared = false;
};

} // namespace qx
