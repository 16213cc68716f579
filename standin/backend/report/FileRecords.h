// The back end's records of the report files that were delivered. Dates are "yyyy-mm-dd".
#pragma once

#include "standin/backend/Database.h"
#include "types/xml/RecordSetReader.h"

namespace qx::standin {

void CreateFileRecordTable(Database& data);

// Throws Refusal for a record without its key, types or date, and Exception for a key that is stored already. The
// package text is the record's, or the one that was left in the request's text when there is one.
void StoreFileRecord(Database& data, const QXProperty& record, const LeftValue* text = nullptr);

// Oldest first, narrowed by whichever of DTADAT, FILTYP and UPLFLG the filter holds.
QXPropertyVector FileRecords(Database& data, const QXProperty& filter = {});

// By hand and automatic alike.
int CountFiles(Database& data, std::string_view date, std::string_view dataType);

} // namespace qx::standin
