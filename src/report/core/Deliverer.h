// Finishes the deliveries of the journal: puts each file that is not whole on the server, then stores its records and
// marks its rows, and writes every step to the journal before the next, so that whatever stops it, a later run goes on
// where it stopped. A retry puts the same bytes under the same name: first it asks the server for the size of the file
// there, since an equal one means that only the confirmation was lost, and it removes a remnant of another size.
// Any thread, under the journal's run lock.
#pragma once

#include "platform/system/FtpSession.h"
#include "report/core/DeliveryJournal.h"

#include <map>

namespace qx {

enum class DeliveryFailure {
    Journal,          // the journal, or a file's requests, could not be read or written
    NotAsked,         // the back end could not say which files it holds; it has shown why
    NotStored,        // a put failed
    RemnantStays,     // and what the server kept of the file could not be removed
    RecordsNotStored, // the back end has shown why
    RowsNotMarked,    // for large payments, the back end has shown why
};

// How a delivery tells its user what happens. The automatic run logs it, a manual upload shows boxes. Called on the
// thread that delivers.
class DeliveryListener {
public:
    virtual void OnDelivered(const Delivery& delivery) = 0;

    // The date and type have been reported otherwise since the file was built, and it has left the journal unsent.
    virtual void OnDropped(const Delivery& delivery) = 0;

    virtual void OnTransferFailure(FtpResult result) = 0;

    // Just before the back end is sent file records.
    virtual void OnStoringRecords() {}

    // There is a delivery for all but Journal and NotAsked; the detail is a failed request's own text, where known.
    virtual void OnFailure(DeliveryFailure failure, const Delivery* delivery, const QXString& detail) = 0;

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
    Deliverer(DeliveryJournal& journal, DeliveryListener& listener, std::stop_token stop = {})
        : FJournal(journal), FListener(listener), FStop(std::move(stop))
    {
    }

    // Asks the back end which files of the entries' days it holds, so that records that it may have taken are not
    // stored twice and a file whose day and type have been reported otherwise is dropped. For entries that an earlier
    // run left. False when it could not ask; then nothing may be put.
    [[nodiscard]] bool CompareWithBackEnd();

    // Works through every entry, over one connection to the configured server. True when the journal is empty.
    bool FinishAll(const QXProperty& config, SettleOrder order);

    // Whether a file has reached the server or the back end has heard of one, here.
    bool HasDelivered() const { return FHasDelivered; }

private:
    bool PutAll(const QXProperty& config);
    bool Put(FtpSession& session, Delivery delivery);
    bool Settle(SettleOrder order);
    bool StoreRecords(const std::vector<QXString>& keys, std::map<QXString, QXIniPlus>& requests);
    bool MarkRows(const QXString& key, QXIniPlus& requests);
    bool Save(const Delivery& delivery);

    DeliveryJournal& FJournal;
    DeliveryListener& FListener;
    std::stop_token FStop;
    bool FHasDelivered = false;
};

} // namespace qx
