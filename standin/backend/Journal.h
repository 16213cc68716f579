// The latest requests that reached the back end, failed ones included, kept in its database with secrets masked.
#pragma once

#include "standin/backend/Database.h"
#include "types/QXIniPlus.h"

#include <vector>

namespace qx::standin {

struct JournalEntry {
    QXString Function;
    QXIniPlus Request;
};

class Journal {
public:
    explicit Journal(Database& database);

    // The request, and the text that it was read from.
    void Append(std::string_view function, const QXIniPlus& request, std::string_view xml);

    // Oldest first.
    std::vector<JournalEntry> Entries() const;
    void Clear();

private:
    Database& FDatabase;
};

} // namespace qx::standin
