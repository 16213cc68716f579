// The module's deliveries that have not been finished, kept in the report directory so that no closed window, killed
// process, failed request or second window can lose or double a report. A file is entered, with a copy of its bytes
// and the requests that tell the back end of it, before its first put; it leaves only when the back end has its records
// and its rows are marked. The journal is a small record-set text, replaced whole at every change; each file's copy and
// requests lie beside it and are written once. docs/formats.md describes the folder.
//
// Take the run lock before opening the journal, and keep it while the object lives. Any thread, one at a time.
#pragma once

#include "platform/system/FileLock.h"
#include "report/core/ReportBuilder.h"
#include "report/core/ReportKeys.h"
#include "types/QXIniPlus.h"

#include <cstdint>
#include <map>

namespace qx {

struct Delivery {
    QXString Key; // the file's own record's UNQKEY; names its copy and its requests
    DataType Type = DataType::LargePayments;
    ReportFormat Format = ReportFormat::Package;
    ReportOrigin Origin = ReportOrigin::Automatic;
    QXString DataDate; // "yyyy-mm-dd"
    QXString Name;     // on the server
    std::uintmax_t Size = 0;
    QXStringVector Report; // the UNQKEYs of all records of the files that were built with it for its date and type

    bool PutTried = false;    // the server may hold the file, whole or in part
    bool OnServer = false;    // whole on the server
    bool Superseded = false;  // another report of its date and type has been made since, so it is not to be put
    bool RecordsSent = false; // the back end may have taken its records
    bool RecordsStored = false;
    bool RowsMarked = false;

    bool IsFinished() const { return OnServer && RecordsStored && RowsMarked; }
};

// The sections of a delivery's requests: RECORDS_SECTION holds its file records, and MARKS_SECTION the marks of its
// rows, as the back end's flag request of its data type takes them.
inline constexpr const char* RECORDS_SECTION = exchange::STORE_FILES.Request;
inline constexpr char MARKS_SECTION[] = "MARKS";

class DeliveryJournal {
public:
    // The directory is the report directory, with its separator at the end.
    explicit DeliveryJournal(const QXString& reportDirectory);

    // Only one run of the installation may deliver at a time.
    FileLock TakeRunLock() const;

    // Reads the journal, and removes what an earlier run left beside it without an entry. No journal is an empty one;
    // false for one that cannot be read or holds an entry that makes no sense.
    [[nodiscard]] bool Load();

    const std::vector<Delivery>& Entries() const { return FEntries; }
    bool IsEmpty() const { return FEntries.empty(); }

    // Nothing for a key that has left. Any change to the journal may move the entry.
    const Delivery* Find(std::string_view key) const;

    // Stores a copy of the file, as it was built, and its requests, and then enters it. False leaves nothing behind.
    [[nodiscard]] bool Enter(Delivery delivery, const ReportFile& file, QXIniPlus requests);

    // Writes the entry's new state. False when the journal could not be written: the old state stands.
    [[nodiscard]] bool Update(const Delivery& delivery);

    // Marks the entries of the date and type that are not whole on the server.
    [[nodiscard]] bool Supersede(std::string_view dataDate, DataType type);

    // Removes the entry, and then its copy and its requests.
    [[nodiscard]] bool Remove(const QXString& key);

    // The copy that is put on the server.
    QXString CopyPath(const Delivery& delivery) const;

    // Read again from the disk unless this object entered them; they are not kept in memory afterwards. Nothing when
    // they cannot be read.
    std::optional<QXIniPlus> TakeRequests(const Delivery& delivery);

private:
    bool Save(std::vector<Delivery> entries);
    QXString PathOf(const QXString& key, std::string_view extension) const;
    void RemoveLeftovers() const;

    QXString FDirectory;
    std::vector<Delivery> FEntries;
    std::map<QXString, QXIniPlus, std::less<>> FRequests;
};

} // namespace qx
