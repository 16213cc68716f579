// The back end's records of the report files that were delivered. Dates are "yyyy-mm-dd".
#pragma once

#include "standin/backend/Database.h"

namespace qx::standin {

void CreateFileRecordTable(Database& data);

// Replaces the record of the same UNQKEY. Throws Refusal for a record without its key, types or date.
void StoreFileRecord(Database& data, const QXProperty& record);

// Oldest first, narrowed by whichever of DTADAT, FILTYP and UPLFLG the filter holds.
QXPropertyVector FileRecords(Database& data, const QXProperty& filter = {});

// By hand and automatic alike.
int CountFiles(Database& data, std::string_view date, std::string_view dataType);

} // namespace qx::standin
