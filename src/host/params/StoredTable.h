// One section of a record set in the host's store. It keeps no records: every call asks the host afresh.
#pragma once

#include "types/QXPropertyVector.h"

#include <string_view>

namespace qx {

class StoredTable {
public:
    // The texts must outlive the table.
    constexpr StoredTable(std::string_view storeKey, std::string_view section) : FStoreKey(storeKey), FSection(section)
    {
    }

    QXPropertyVector Records() const;
    QXPropertyVector RecordsWith(std::string_view field, std::string_view value) const;

    // A field of the record whose key field holds the key, as stored; empty when there is no such record.
    QXString Lookup(std::string_view keyField, std::string_view key, std::string_view resultField) const;

    // The same for a field that is shown to people: stored in GBK, returned in the current character set.
    QXString LookupName(std::string_view keyField, std::string_view key, std::string_view nameField) const;

private:
    std::string_view FStoreKey;
    std::string_view FSection;
};

} // namespace qx
