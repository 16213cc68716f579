#include "report/core/Deliverer.h"

#include "platform/system/Memory.h"
#include "report/core/ReportKeys.h"
#include "report/core/ReportRequests.h"
#include "report/core/Transfer.h"
#include "types/TException.h"

#include <algorithm>

namespace qx {
namespace {

// A file of the date and type that was entered later, and not built with it, is to replace it: it is not put while
// that one has not been recorded, and leaves once it has.
bool IsHeldBack(const std::vector<Delivery>& entries, const Delivery& entry)
{
    const auto self = std::ranges::find(entries, entry.Key, &Delivery::Key);
    return self != entries.end() && std::any_of(std::next(self), entries.end(), [&](const Delivery& later) {
               return later.Reports(entry.DataDate, entry.Type) &&
                      std::ranges::find(later.Report, entry.Key) == later.Report.end();
           });
}

} // namespace

Deliverer::Deliverer(DeliveryJournal& journal, DeliveryListener& listener, QXProperty config, std::stop_token stop)
    : FJournal(journal), FListener(listener), FConfig(std::move(config)), FStop(std::move(stop))
{
}

Deliverer::~Deliverer() = default;

void Deliverer::CompareWithBackEnd()
{
    std::map<QXString, std::optional<QXPropertyVector>, std::less<>> heldOfDay;
    for (const Delivery& entry : FJournal.Entries()) {
        if (FJournal.IsEnteredHere(entry.Key) || FCleared.contains(entry.Key)) {
            continue;
        }
        // Only a file that is not on the server may have been replaced, and only records in doubt may be held.
        if (entry.Put == PutState::OnServer && entry.Records != RecordState::InDoubt) {
            FCleared.insert(entry.Key);
            continue;
        }
        auto day = heldOfDay.find(entry.DataDate);
        if (day == heldOfDay.end()) {
            day = heldOfDay.emplace(entry.DataDate, RecordedFiles(entry.DataDate)).first;
        }
        if (!day->second) {
            Fail(DeliveryFailure::NotAsked, entry);
            continue;
        }
        FCleared.insert(entry.Key);
        for (const QXProperty& record : *day->second) {
            const std::string_view id = record.ValueView(file_key::ID);
            const bool isOfReport = std::ranges::any_of(entry.Report, [&](const QXString& key) { return key == id; });
            if (isOfReport) {
                FHeldRecords.emplace(id);
            } else if (record.ValueView(file_key::DATA_TYPE) == DataTypeCode(entry.Type)) {
                FReportedOtherwise.insert(entry.Key);
            }
        }
    }
}

bool Deliverer::SettleDoubts(std::string_view dataDate, DataType type)
{
    bool isSettled = true;
    for (const Delivery& entry : std::vector<Delivery>(FJournal.Entries())) {
        if (entry.Reports(dataDate, type) && entry.Put == PutState::InDoubt) {
            FtpSession* session = Session();
            isSettled = session != nullptr && ResolveDoubt(*session, entry) && isSettled;
        }
    }
    return isSettled;
}

bool Deliverer::FinishAll(SettleOrder order)
{
    PutAll();
    if (FStop.stop_requested()) {
        return false;
    }
    Settle(order);
    DropReplaced();
    std::vector<QXString> finished;
    for (const Delivery& entry : FJournal.Entries()) {
        if (entry.IsFinished()) {
            finished.push_back(entry.Key);
        }
    }
    if (!finished.empty() && !FJournal.Remove(finished)) {
        FListener.OnFailure(DeliveryFailure::Journal, nullptr, FJournal.Directory());
    }
    return std::ranges::all_of(FJournal.Entries(), &Delivery::IsFinished);
}

FtpSession* Deliverer::Session()
{
    if (!FSession && !FSessionFailed) {
        auto session = std::make_unique<FtpSession>(FtpSession::DEFAULT_PATIENCE, FStop);
        const FtpResult opened = session->Open(ReportSite(FConfig));
        if (opened == FtpResult::Ok) {
            FSession = std::move(session);
        } else {
            FSessionFailed = true;
            if (!FStop.stop_requested()) {
                FListener.OnTransferFailure(opened);
            }
        }
    }
    return FSession.get();
}

// An entry that an earlier run left may go on only once the back end has said what it holds of its day.
bool Deliverer::IsCleared(const Delivery& entry) const
{
    return FJournal.IsEnteredHere(entry.Key) || FCleared.contains(entry.Key);
}

// Another file of the date and type has been recorded: by a later entry that was not built with this one, or
// elsewhere, as the back end says.
bool Deliverer::IsReplaced(const Delivery& entry) const
{
    if (FReportedOtherwise.contains(entry.Key)) {
        return true;
    }
    const std::vector<Delivery>& entries = FJournal.Entries();
    const auto self = std::ranges::find(entries, entry.Key, &Delivery::Key);
    return self != entries.end() && std::any_of(std::next(self), entries.end(), [&](const Delivery& later) {
               return later.Reports(entry.DataDate, entry.Type) && later.Records == RecordState::Stored &&
                      std::ranges::find(later.Report, entry.Key) == later.Report.end();
           });
}

void Deliverer::PutAll()
{
    for (const Delivery& entry : std::vector<Delivery>(FJournal.Entries())) {
        if (FStop.stop_requested()) {
            return;
        }
        const bool isDue = entry.Put != PutState::OnServer && IsCleared(entry) && !FFailed.contains(entry.Key);
        if (!isDue) {
            continue;
        }
        if (IsReplaced(entry) || IsHeldBack(FJournal.Entries(), entry)) {
            // Not to be put: only a doubt about what the server holds of it is settled.
            if (entry.Put == PutState::InDoubt) {
                FtpSession* session = Session();
                if (session == nullptr || !ResolveDoubt(*session, entry)) {
                    FFailed.insert(entry.Key);
                }
            }
            continue;
        }
        if (!Deliver(entry)) {
            FFailed.insert(entry.Key);
        }
    }
}

bool Deliverer::Deliver(const Delivery& entry)
{
    if (!FJournal.IsCopyWhole(entry)) {
        return Fail(DeliveryFailure::CopyLost, entry);
    }
    FtpSession* session = Session();
    if (session == nullptr) {
        return false;
    }
    if (entry.Put == PutState::InDoubt) {
        switch (Examine(*session, entry, false)) {
        case Holding::Ours:
            return Arrived(entry);
        case Holding::Missing:
            return PutCopy(*session, entry, true, DeliveryFailure::RemnantStays);
        case Holding::Other:
            return ReplaceRemnant(*session, entry);
        case Holding::Unknown:
            return Fail(DeliveryFailure::NotConfirmed, entry);
        }
    }
    if (entry.HasOwnName()) {
        return PutCopy(*session, entry, true, DeliveryFailure::RemnantStays);
    }
    const std::optional<bool> isNameFree = ClearName(*session, entry);
    if (!isNameFree) {
        return Fail(DeliveryFailure::NotConfirmed, entry);
    }
    return PutCopy(*session, entry, *isNameFree, DeliveryFailure::RemnantStays);
}

// Of an entry whose put is in doubt: true once it is known whether the server holds it whole, after what it holds
// of the file otherwise has been removed where that is safe.
bool Deliverer::ResolveDoubt(FtpSession& session, Delivery entry)
{
    switch (Examine(session, entry, false)) {
    case Holding::Ours:
        return Arrived(entry);
    case Holding::Missing:
        entry.Put = PutState::Waiting;
        return Save({entry});
    case Holding::Other:
        // A name that other builds share may hold the file that replaces this one.
        if (entry.HasOwnName() && session.RemoveRemote(entry.Name) != Removal::Removed) {
            Fail(DeliveryFailure::RemnantStays, entry);
            return true;
        }
        entry.Put = PutState::Waiting;
        return Save({entry});
    case Holding::Unknown:
        return Fail(DeliveryFailure::NotConfirmed, entry);
    }
    return false;
}

// A name that other builds share may hold an older file, which the server would keep beside ours or in its place:
// it goes first. True when the name is free; nothing when the server cannot say.
std::optional<bool> Deliverer::ClearName(FtpSession& session, const Delivery& entry)
{
    const RemoteFile held = session.Stat(entry.Name);
    if (held.State == RemoteState::Unknown) {
        return std::nullopt;
    }
    return held.State == RemoteState::Missing || session.RemoveRemote(entry.Name) == Removal::Removed;
}

// What the server holds under the name is not the file: a remnant of an earlier put, or another file.
bool Deliverer::ReplaceRemnant(FtpSession& session, const Delivery& entry)
{
    const Removal removed = session.RemoveRemote(entry.Name);
    if (removed == Removal::Unknown) {
        return Fail(DeliveryFailure::NotConfirmed, entry);
    }
    return PutCopy(session, entry, removed == Removal::Removed, DeliveryFailure::RemnantStays);
}

bool Deliverer::PutCopy(FtpSession& session, Delivery entry, bool isNameFree, DeliveryFailure otherFile)
{
    if (entry.Put != PutState::InDoubt) {
        entry.Put = PutState::InDoubt;
        if (!Save({entry})) {
            return false;
        }
    }
    const bool isConfirmed = session.PutFile(FJournal.CopyPath(entry), entry.Name) == FtpResult::Ok;
    if (FStop.stop_requested()) {
        return false; // abandoned, and not a failure: the next run asks the server what it holds
    }
    switch (Examine(session, entry, isNameFree)) {
    case Holding::Ours:
        return Arrived(entry);
    case Holding::Missing:
        return Fail(isConfirmed ? DeliveryFailure::Lost : DeliveryFailure::NotStored, entry);
    case Holding::Other:
        if (isConfirmed || !isNameFree) {
            return Fail(otherFile, entry);
        }
        // A remnant of this put, which the next run would otherwise have to remove first.
        (void)session.RemoveRemote(entry.Name);
        return Fail(DeliveryFailure::NotStored, entry);
    case Holding::Unknown:
        return Fail(isConfirmed ? DeliveryFailure::NotConfirmed : DeliveryFailure::NotStored, entry);
    }
    return false;
}

Deliverer::Holding Deliverer::Examine(FtpSession& session, const Delivery& entry, bool isNameFree)
{
    const RemoteFile held = session.Stat(entry.Name);
    if (held.State != RemoteState::Held) {
        return held.State == RemoteState::Missing ? Holding::Missing : Holding::Unknown;
    }
    if (held.Size != entry.Size) {
        return Holding::Other;
    }
    if (entry.HasOwnName() || isNameFree) {
        return Holding::Ours;
    }
    switch (session.CompareWithLocal(entry.Name, FJournal.CopyPath(entry))) {
    case Comparison::Same:
        return Holding::Ours;
    case Comparison::Differs:
        return Holding::Other;
    case Comparison::Missing:
        return Holding::Missing;
    case Comparison::Unknown:
        break;
    }
    return Holding::Unknown;
}

bool Deliverer::Arrived(Delivery entry)
{
    entry.Put = PutState::OnServer;
    if (!Save({entry})) {
        return false;
    }
    FHasDelivered = true;
    FDelivered.push_back(entry);
    FListener.OnDelivered(entry);
    return true;
}

void Deliverer::Settle(SettleOrder order)
{
    std::vector<QXString> keys;
    std::map<QXString, QXIniPlus> requests;
    for (const Delivery& entry : FJournal.Entries()) {
        if (entry.Put != PutState::OnServer || entry.IsFinished() || !IsCleared(entry) || FFailed.contains(entry.Key)) {
            continue;
        }
        std::optional<QXIniPlus> taken = FJournal.TakeRequests(entry);
        if (!taken) {
            Fail(DeliveryFailure::RequestsLost, entry);
            continue;
        }
        keys.push_back(entry.Key);
        requests.emplace(entry.Key, std::move(*taken));
    }
    if (order == SettleOrder::MarksFirst) {
        for (const QXString& key : keys) {
            MarkRows(key, requests[key]);
        }
        StoreRecords(keys, requests);
        return;
    }
    // The file is on the server: a failed record does not keep its rows from being marked.
    for (const QXString& key : keys) {
        StoreRecords({key}, requests);
        MarkRows(key, requests[key]);
    }
}

bool Deliverer::StoreRecords(const std::vector<QXString>& keys, std::map<QXString, QXIniPlus>& requests)
{
    std::vector<Delivery> storing;
    QXPropertyVector records;
    for (const QXString& key : keys) {
        const Delivery* entry = FJournal.Find(key);
        if (entry == nullptr || entry->Records == RecordState::Stored || FFailed.contains(key)) {
            continue;
        }
        // Records that the back end took from an earlier run are not stored again.
        QXPropertyVector& own = requests[key][RECORDS_SECTION];
        std::erase_if(own, [&](const QXProperty& r) { return FHeldRecords.contains(r.ValueView(file_key::ID)); });
        std::ranges::move(own, std::back_inserter(records));
        own.clear();
        storing.push_back(*entry);
        storing.back().Records = RecordState::InDoubt;
    }
    if (storing.empty()) {
        return true;
    }
    const auto stored = [&] {
        for (Delivery& entry : storing) {
            entry = *FJournal.Find(entry.Key);
            entry.Records = RecordState::Stored;
        }
        FHasDelivered = true;
        return Save(storing);
    };
    if (records.empty()) {
        return stored();
    }
    if (!Save(storing)) {
        return false;
    }
    FListener.OnStoringRecords();
    ReleaseFreedMemory(); // the marks sent before are many small blocks, and the request is long
    if (!StoreFileRecords(std::move(records))) {
        for (const Delivery& entry : storing) {
            FFailed.insert(entry.Key);
        }
        FListener.OnFailure(DeliveryFailure::RecordsNotStored, &storing.front(), {});
        return false;
    }
    return stored();
}

bool Deliverer::MarkRows(const QXString& key, QXIniPlus& requests)
{
    const Delivery* entry = FJournal.Find(key);
    if (entry == nullptr || entry->RowsMarked || FMarkingFailed.contains(key)) {
        return entry != nullptr && entry->RowsMarked;
    }
    QXPropertyVector marks = std::move(requests[MARKS_SECTION]);
    requests.RemoveSection(MARKS_SECTION);
    QXString detail;
    bool isMarked = true;
    if (entry->Type == DataType::LargePayments) {
        isMarked = MarkLargePaymentsReported(std::move(marks));
    } else {
        try {
            MarkDailyTotalsReported(std::move(marks));
        } catch (const TException& error) {
            isMarked = false;
            detail = error.Message;
        }
    }
    if (!isMarked) {
        FMarkingFailed.insert(key);
        FListener.OnFailure(DeliveryFailure::RowsNotMarked, entry, detail);
        return false;
    }
    FHasDelivered = true;
    Delivery marked = *entry;
    marked.RowsMarked = true;
    return Save({marked});
}

// Files whose replacement has been recorded leave, unless the server holds them whole.
void Deliverer::DropReplaced()
{
    std::vector<Delivery> dropped;
    for (const Delivery& entry : FJournal.Entries()) {
        if (entry.Put == PutState::Waiting && IsCleared(entry) && IsReplaced(entry)) {
            dropped.push_back(entry);
        }
    }
    std::vector<QXString> keys;
    keys.reserve(dropped.size());
    for (const Delivery& entry : dropped) {
        keys.push_back(entry.Key);
    }
    if (keys.empty()) {
        return;
    }
    if (!FJournal.Remove(keys)) {
        FListener.OnFailure(DeliveryFailure::Journal, nullptr, FJournal.Directory());
        return;
    }
    for (const Delivery& entry : dropped) {
        FListener.OnDropped(entry);
    }
}

bool Deliverer::Save(const std::vector<Delivery>& deliveries)
{
    const bool isSaved = FJournal.Update(deliveries);
    if (!isSaved) {
        for (const Delivery& delivery : deliveries) {
            FFailed.insert(delivery.Key);
        }
        FListener.OnFailure(DeliveryFailure::Journal, nullptr, FJournal.Directory());
    }
    return isSaved;
}

bool Deliverer::Fail(DeliveryFailure failure, const Delivery& entry, const QXString& detail)
{
    FFailed.insert(entry.Key);
    FListener.OnFailure(failure, &entry, detail);
    return false;
}

} // namespace qx
