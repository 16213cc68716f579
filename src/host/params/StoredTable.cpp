#include "host/params/StoredTable.h"

#include "common/Translation.h"
#include "host/HostServices.h"

namespace qx {

QXPropertyVector StoredTable::Records() const
{
    QXPropertyVector records;
    GetSysSection(FStoreKey, FSection, records);
    return records;
}

QXPropertyVector StoredTable::RecordsWith(std::string_view field, std::string_view value) const
{
    return Records().Select({{field, value}});
}

QXString StoredTable::Lookup(std::string_view keyField, std::string_view key, std::string_view resultField) const
{
    return LookupSysTable(FStoreKey, FSection, keyField, key, resultField);
}

QXString StoredTable::LookupName(std::string_view keyField, std::string_view key, std::string_view nameField) const
{
    return GetMappedText(Lookup(keyField, key, nameField));
}

} // namespace qx
