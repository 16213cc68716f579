// The module's deliveries that have not been finished, kept in the installation's data beside its back end, so that no
// closed window, killed process, failed write, failed request or second window can lose or double a report. The files
// of a data type are entered together, each with a copy of its bytes and the requests that tell the back end of it,
// before the first put (a package's text, which its records carry, is kept only in its copy); an entry leaves only when
// the server holds its bytes, the back end has its records and its rows are marked. The journal is a small text that
// says what it is and is replaced whole at every change; each copy and its requests lie beside it, written once, with
// their sizes and digests in the entry. docs/formats.md describes the folder.
//
// Take the run lock before opening the journal, and keep it while the object lives. Any thread, one at a time.
#pragma once

#include "platform/system/FileLock.h"
#include "report/core/ReportBuilder.h"
#include "report/core/ReportKeys.h"
#include "types/QXIniPlus.h"

#include <cstdint>
#include <map>
#include <set>

namespace qx {

// Where a delivery's file stands on the server.
enum class PutState {
    Waiting, // never put
    InDoubt, // a put has begun: the server may hold the file, whole or in part, or another file of its name
    Blocked, // the name holds another file that the server will neither delete nor store over: nothing more is put
             // under it until it is free
    OnServer // the server holds the copy's bytes under the file's name
};

// What the file's name held on the server when its last put began.
enum class NameBefore {
    Unknown,
    Free,
    Held // a file of SizeBefore bytes
};

// What the back end has of a delivery's file records.
enum class RecordState {
    Unsent,
    InDoubt, // they were sent, and may have been stored
    Stored
};

struct Delivery {
    QXString Key; // the file's own record's UNQKEY; names its copy and its requests
    DataType Type = DataType::LargePayments;
    ReportFormat Format = ReportFormat::Package;
    ReportOrigin Origin = ReportOrigin::Automatic;
    QXString DataDate; // "yyyy-mm-dd"
    QXString Name;     // on the server
    std::uintmax_t Size = 0;
    QXString Digest; // of the copy, SHA-256 in lower-case hexadecimal
    std::uintmax_t RequestsSize = 0;
    QXString RequestsDigest;
    QXStringVector Report; // the UNQKEYs of all records of the files that were built with it for its date and type

    PutState Put = PutState::Waiting;
    RecordState Records = RecordState::Unsent;
    bool RowsMarked = false;
    NameBefore Before = NameBefore::Unknown;
    std::uintmax_t SizeBefore = 0;
    QXStringVector Copies; // other names under which the server has kept this file, when it would not replace its own

    bool IsFinished() const { return Put == PutState::OnServer && Records == RecordState::Stored && RowsMarked; }

    // A package's name holds its package identifier, so no other build has it; a sheet's is its type, version and
    // date, which every sheet of the day shares.
    bool HasOwnName() const { return Format == ReportFormat::Package; }

    bool Reports(std::string_view dataDate, DataType type) const { return DataDate == dataDate && Type == type; }
};

// The sections of a delivery's requests: RECORDS_SECTION holds its file records, and MARKS_SECTION the marks of its
// rows, as the back end's flag request of its data type takes them.
inline constexpr const char* RECORDS_SECTION = exchange::STORE_FILES.Request;
inline constexpr char MARKS_SECTION[] = "MARKS";

// A file to enter: what the builder made of it, and what the back end is to be told once it is on the server.
struct Entering {
    Delivery Entry; // its key, type, form, origin, date and report; the rest is taken from the file
    const ReportFile& File;
    QXIniPlus Requests;
    // Its records have no package text yet: they take that of the package entered just before it, which is moved
    // over rather than copied, since a busy day's text is long.
    bool TakesPackageText = false;
};

enum class JournalState {
    Ready,
    Unreadable, // the folder or a file in it cannot be read or written
    Damaged     // the journal is not one that this module wrote: nothing may be delivered, and nothing is removed
};

class DeliveryJournal {
public:
    // The directory is the installation's folder for the journal, with its separator at the end.
    explicit DeliveryJournal(const QXString& directory);

    const QXString& Directory() const { return FDirectory; }

    // Only one run of the installation may deliver at a time.
    FileLock TakeRunLock() const;

    // Reads the journal, and removes what an earlier run left beside it without an entry. A folder that does not
    // exist yet is laid out with an empty journal.
    [[nodiscard]] JournalState Load();

    // Takes over what the version before this one left unfinished in its journal in the folder: the entries join this
    // journal with their copies and requests, and then the older journal and its files are removed, so that nothing
    // it holds is lost or delivered twice. Ready, with nothing taken, for a folder without a journal or one that an
    // older run still holds; Damaged when the older journal is not one that version wrote, and then nothing is
    // removed. Call it after Load.
    [[nodiscard]] JournalState TakeOver(const QXString& olderFolder, std::size_t& taken);

    const std::vector<Delivery>& Entries() const { return FEntries; }
    bool IsEmpty() const { return FEntries.empty(); }

    // Nothing for a key that has left. Any change to the journal may move the entry.
    const Delivery* Find(std::string_view key) const;

    // Whether this object entered the delivery, rather than an earlier run.
    bool IsEnteredHere(std::string_view key) const { return FEnteredHere.contains(key); }

    // Whether the journal takes a file of that name for the entry: a key of its own form, a day that exists and a name
    // as the builder writes it for that day. Enter refuses any other.
    static bool IsEnterable(const Delivery& entry, std::string_view fileName);

    // Stores a copy of each file, as it was built, and its requests, each synced and read back, and then enters them
    // all in one write of the journal. False leaves none of them behind.
    [[nodiscard]] bool Enter(std::vector<Entering> files);

    // Writes the entries' new states in one write. False when the journal could not be written: the old ones stand.
    [[nodiscard]] bool Update(const std::vector<Delivery>& deliveries);

    // Removes the entries in one write, and then their copies and requests.
    [[nodiscard]] bool Remove(const std::vector<QXString>& keys);

    // The copy that is put on the server.
    QXString CopyPath(const Delivery& delivery) const;

    // Whether the copy, or the requests, still have the size and digest that they were entered with.
    bool IsCopyWhole(const Delivery& delivery) const;
    bool AreRequestsWhole(const Delivery& delivery) const;

    // Read again from the disk unless this object entered them, and checked against the entry's size and digest, with
    // the package text read from the copy; they are not kept in memory afterwards. Nothing when they cannot be read
    // whole.
    std::optional<QXIniPlus> TakeRequests(const Delivery& delivery);

private:
    bool Save(std::vector<Delivery> entries);
    bool WriteCopy(Delivery& delivery, const ReportFile& file) const;
    // The package text of a package's records is handed back, to be given to a sheet entered after it.
    bool WriteRequests(Delivery& delivery, const ReportFile& file, QXIniPlus& requests, QXString& packageText) const;
    void LeaveTextsInCopy(const Delivery& delivery, const ReportFile& file, QXIniPlus& requests,
                          QXString& packageText) const;
    static bool HasCopyBytes(const QXString& path, const Delivery& delivery);
    bool TakeTextsFromCopy(const Delivery& delivery, QXIniPlus& requests) const;
    QXString PathOf(const QXString& key, std::string_view extension) const;
    JournalState LayOut();
    void RemoveLeftovers() const;

    QXString FDirectory;
    std::vector<Delivery> FEntries;
    std::map<QXString, QXIniPlus, std::less<>> FRequests;
    std::set<QXString, std::less<>> FEnteredHere;
};

} // namespace qx
