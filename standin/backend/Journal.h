// The latest requests that reached the back end, failed ones included, kept in its database with secrets masked; and
// the record keys of every request that it served.
#pragma once

#include "standin/backend/Database.h"
#include "types/QXIniPlus.h"
#include "types/xml/RecordSetReader.h"

#include <vector>

namespace qx::standin {

struct JournalEntry {
    QXString Function;
    QXIniPlus Request;
};

class Journal {
public:
    explicit Journal(Database& database);

    // The request, the values that were left in its text, and that text.
    void Append(std::string_view function, const QXIniPlus& request, const LeftValues& left, std::string_view xml);

    // Oldest first.
    std::vector<JournalEntry> Entries() const;
    void Clear();

    // Notes each UNQKEY of a request that is about to be served, whether it succeeds or not. The notes are never
    // cleared: they show how often a record was sent, where a second store of its key would only fail.
    void NoteKeys(std::string_view function, const QXIniPlus& request);
    // Oldest first, one for each time a served request of the function carried the key.
    std::vector<QXString> NotedKeys(std::string_view function) const;

private:
    Database& FDatabase;
};

} // namespace qx::standin
