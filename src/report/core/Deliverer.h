// Finishes the deliveries of the journal: puts each file that the server does not hold, then stores its records and
// marks its rows, and writes every step to the journal before the next, so that whatever stops it, a later run goes
// on where it stopped. The server's confirmation of a whole transfer is its word that it holds the file, as for every
// FTP client: what is asked afterwards can only show that the name holds another file (another size, or other bytes
// read back), never take the word back by a name that is gone or a question that is refused. A put that was not
// confirmed is settled by what the server can say, where other builds share the name by the copy's bytes unless the
// name's size changed to the copy's since the put began; a name that holds another file which the server will
// neither delete nor store over gets nothing more until it is free. A file that waits or fails costs only itself:
// every other entry still goes.
// Any thread, under the journal's run lock.
#pragma once

#include "platform/system/FtpSession.h"
#include "report/core/DeliveryJournal.h"

#include <map>
#include <memory>
#include <set>

namespace qx {

enum class DeliveryFailure {
    Journal,          // the journal, or a file's requests, could not be read or written
    NotAsked,         // the back end could not say which files it holds; the file waits
    CopyLost,         // the journal's copy of the file is gone or changed, so it can never be put
    RequestsDamaged,  // what the back end is to be told of the file is gone or changed, so it is not put
    NotStored,        // a put broke off, and the server does not hold the file
    Refused,          // the server refused to store the file; the detail is its reply
    NotConfirmed,     // a put broke off, and the server could not be asked whether it holds the file whole
    Unreadable,       // the name holds a file of the copy's size that the server will not give back to be compared
    Differs,          // the server confirmed the file, but its name holds another size or other bytes; the detail
                      // is the size that the server gives
    RemnantStays,     // the server keeps a broken file of the name, and refuses to delete it
    Blocked,          // the name holds another file that the server will neither delete nor store over; the
                      // delivery's copies are where else the server has kept this one
    RecordsNotStored, // the back end has shown why
    RowsNotMarked,    // for large payments, the back end has shown why
    RequestsLost,     // the file is on the server, but what the back end is to be told of it cannot be read
};

// How a delivery tells its user what happens. The automatic run logs it, a manual upload shows boxes. Called on the
// thread that delivers.
class DeliveryListener {
public:
    virtual void OnDelivered(const Delivery& delivery) = 0;

    // Another file of the date and type has been recorded since the file was built, and it has left the journal.
    virtual void OnDropped(const Delivery& delivery) = 0;

    virtual void OnTransferFailure(FtpResult result) = 0;

    // Just before the back end is sent file records.
    virtual void OnStoringRecords() {}

    // There is a delivery for all but Journal, whose detail is the journal's folder; for the others the detail is a
    // failed request's own text, where known.
    virtual void OnFailure(DeliveryFailure failure, const Delivery* delivery, const QXString& detail) = 0;

    // The journal could not be opened, so nothing is delivered.
    virtual void OnJournalFailure(JournalState state, const QXString& folder) = 0;

protected:
    ~DeliveryListener() = default;
};

// The order in which the back end hears of a file on the server.
enum class SettleOrder {
    MarksFirst,  // the automatic run: each file's rows, then the records of all files in one request
    RecordsFirst // a manual upload: the file's records, then its rows
};

class Deliverer {
public:
    // The configuration names the server. The connection is made at the first file that needs it.
    Deliverer(DeliveryJournal& journal, DeliveryListener& listener, QXProperty config, std::stop_token stop = {});
    Deliverer(const Deliverer&) = delete;
    Deliverer& operator=(const Deliverer&) = delete;
    ~Deliverer();

    // For the entries that an earlier run left: asks the back end which files of their days it holds, so that
    // records that it may have taken are not stored twice, and so that a file whose date and type another file
    // reports is not put. An entry whose day cannot be asked waits for a later run.
    void CompareWithBackEnd();

    // Asks the server of each entry of the date and type whose put is in doubt whether it holds the file whole,
    // and clears what it holds of any that it does not. False, after telling why, when one stays in doubt.
    [[nodiscard]] bool SettleDoubts(std::string_view dataDate, DataType type);

    // Works through every entry, each at most once in the object's life. True when every entry is finished: one
    // that is delivered whole waits for nothing, even when the journal could not let it go.
    bool FinishAll(SettleOrder order);

    DeliveryListener& Listener() const { return FListener; }

    // Whether a file has reached the server or the back end has heard of one, here.
    bool HasDelivered() const { return FHasDelivered; }

    // The entries that reached the server here.
    const std::vector<Delivery>& Delivered() const { return FDelivered; }

    // Whether the entry could not go on here, at any step, and waits for a later run.
    bool HasFailed(std::string_view key) const { return FFailed.contains(key) || FMarkingFailed.contains(key); }

private:
    // What the server holds under a delivery's name.
    enum class Holding {
        Ours,
        OursByWord, // confirmed, and nothing that could be asked says otherwise
        Missing,
        Other,
        Unknown,
        Unreadable // of the copy's size, under a name that other builds share, and cannot be read back
    };
    struct Examined {
        Holding Holds = Holding::Unknown;
        std::uintmax_t Size = 0; // of the other file, when known
    };

    FtpSession* Session();
    bool IsCleared(const Delivery& entry) const;
    bool IsReplaced(const Delivery& entry) const;
    void PutAll();
    bool Deliver(const Delivery& entry);
    bool DeliverInDoubt(FtpSession& session, const Delivery& entry);
    bool DeliverBlocked(FtpSession& session, const Delivery& entry);
    bool DeliverWaiting(FtpSession& session, const Delivery& entry);
    bool ResolveDoubt(FtpSession& session, Delivery entry);
    bool PutCopy(FtpSession& session, Delivery entry, const RemoteFile& before);
    bool ReplaceRemnant(FtpSession& session, const Delivery& entry, std::uintmax_t heldSize);
    bool Block(Delivery entry, QXStringVector copies);
    QXStringVector FindCopies(FtpSession& session, const Delivery& entry);
    Examined Examine(FtpSession& session, const Delivery& entry, bool isConfirmed);
    bool Arrived(Delivery entry);
    void Settle(SettleOrder order);
    bool StoreRecords(const std::vector<QXString>& keys, std::map<QXString, QXIniPlus>& requests);
    bool MarkRows(const QXString& key, QXIniPlus& requests);
    void DropReplaced();
    bool Save(const std::vector<Delivery>& deliveries);
    bool Fail(DeliveryFailure failure, const Delivery& entry, const QXString& detail = {});

    DeliveryJournal& FJournal;
    DeliveryListener& FListener;
    QXProperty FConfig;
    std::stop_token FStop;
    std::unique_ptr<FtpSession> FSession;
    bool FSessionFailed = false;
    bool FHasDelivered = false;
    std::vector<Delivery> FDelivered;
    std::set<QXString, std::less<>> FFailed;            // have failed here, and wait for a later run
    std::set<QXString, std::less<>> FMarkingFailed;     // their rows could not be marked here
    std::set<QXString, std::less<>> FCleared;           // an earlier run's, which the back end has been asked of
    std::set<QXString, std::less<>> FReportedOtherwise; // whose date and type another recorded file reports
    std::set<QXString, std::less<>> FHeldRecords;       // identifiers of records that the back end holds already
};

} // namespace qx
