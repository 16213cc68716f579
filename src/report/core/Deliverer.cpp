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
    // A file whose records could never be stored must not reach the server.
    if (!FJournal.AreRequestsWhole(entry)) {
        return Fail(DeliveryFailure::RequestsDamaged, entry);
    }
    FtpSession* session = Session();
    if (session == nullptr) {
        return false;
    }
    switch (entry.Put) {
    case PutState::InDoubt:
        return DeliverInDoubt(*session, entry);
    case PutState::Blocked:
        return DeliverBlocked(*session, entry);
    case PutState::Waiting:
        return DeliverWaiting(*session, entry);
    case PutState::OnServer:
        break;
    }
    return true;
}

bool Deliverer::DeliverInDoubt(FtpSession& session, const Delivery& entry)
{
    const Examined held = Examine(session, entry, false);
    switch (held.Holds) {
    case Holding::Ours:
    case Holding::OursByWord:
        return Arrived(entry);
    case Holding::Missing:
        return PutCopy(session, entry, {.State = RemoteState::Missing});
    case Holding::Other:
        return ReplaceRemnant(session, entry, held.Size);
    case Holding::Unknown:
        // A package's name is its own, so storing it again over whatever the name holds replaces nobody's file.
        return entry.HasOwnName() ? PutCopy(session, entry, {}) : Fail(DeliveryFailure::NotConfirmed, entry);
    case Holding::Unreadable:
        return Fail(DeliveryFailure::Unreadable, entry);
    }
    return false;
}

// Nothing is stored under the name until it is free, or holds this file after all.
bool Deliverer::DeliverBlocked(FtpSession& session, const Delivery& entry)
{
    const RemoteFile held = session.Stat(entry.Name);
    switch (held.State) {
    case RemoteState::Missing:
        return PutCopy(session, entry, held);
    case RemoteState::Unknown:
        return Fail(DeliveryFailure::NotConfirmed, entry);
    case RemoteState::Held:
        break;
    }
    if (held.Size == entry.Size && session.CompareWithLocal(entry.Name, FJournal.CopyPath(entry)) == Comparison::Same) {
        return Arrived(entry);
    }
    switch (session.RemoveRemote(entry.Name)) {
    case Removal::Removed:
        return PutCopy(session, entry, {.State = RemoteState::Missing});
    case Removal::Refused:
        return Fail(DeliveryFailure::Blocked, entry);
    case Removal::Unknown:
        break;
    }
    return Fail(DeliveryFailure::NotConfirmed, entry);
}

// A name that other builds share may hold an older file, which the server would keep beside ours or in its place: it
// goes first where the server lets it.
bool Deliverer::DeliverWaiting(FtpSession& session, const Delivery& entry)
{
    if (entry.HasOwnName()) {
        return PutCopy(session, entry, {});
    }
    const RemoteFile held = session.Stat(entry.Name);
    if (held.State != RemoteState::Held) {
        return PutCopy(session, entry, held);
    }
    switch (session.RemoveRemote(entry.Name)) {
    case Removal::Removed:
        return PutCopy(session, entry, {.State = RemoteState::Missing});
    case Removal::Refused:
        return PutCopy(session, entry, held); // the server may still store over it
    case Removal::Unknown:
        break;
    }
    return Fail(DeliveryFailure::NotConfirmed, entry);
}

// Of an entry whose put is in doubt: true once it is known whether the server holds it whole, after what it holds
// of the file otherwise has been removed where that is safe.
bool Deliverer::ResolveDoubt(FtpSession& session, Delivery entry)
{
    switch (Examine(session, entry, false).Holds) {
    case Holding::Ours:
    case Holding::OursByWord:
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
    case Holding::Unreadable:
        return Fail(DeliveryFailure::Unreadable, entry);
    }
    return false;
}

// What the server holds under the name is not the file: a remnant of an earlier put, or another file.
bool Deliverer::ReplaceRemnant(FtpSession& session, const Delivery& entry, std::uintmax_t heldSize)
{
    switch (session.RemoveRemote(entry.Name)) {
    case Removal::Removed:
        return PutCopy(session, entry, {.State = RemoteState::Missing});
    case Removal::Refused:
        return PutCopy(session, entry, {.State = RemoteState::Held, .Size = heldSize});
    case Removal::Unknown:
        break;
    }
    return Fail(DeliveryFailure::NotConfirmed, entry);
}

// The put begins once the journal says so, and with what the name held then, which settles a later doubt.
bool Deliverer::PutCopy(FtpSession& session, Delivery entry, const RemoteFile& before)
{
    entry.Put = PutState::InDoubt;
    entry.Before = before.State == RemoteState::Missing ? NameBefore::Free
                   : before.State == RemoteState::Held  ? NameBefore::Held
                                                        : NameBefore::Unknown;
    entry.SizeBefore = before.State == RemoteState::Held ? before.Size : 0;
    if (!Save({entry})) {
        return false;
    }
    const FtpResult put = session.PutFile(FJournal.CopyPath(entry), entry.Name);
    if (FStop.stop_requested()) {
        return false; // abandoned, and not a failure: the next run asks the server what it holds
    }
    const bool isConfirmed = put == FtpResult::Ok;
    const QXString reply = session.LastReply();
    const Examined held = Examine(session, entry, isConfirmed);
    const bool isOverOther = entry.Before == NameBefore::Held;
    const bool isRefused = put == FtpResult::Refused;
    switch (held.Holds) {
    case Holding::Ours:
        return Arrived(entry);
    case Holding::OursByWord:
        // A server that keeps what a name holds may have stored the file under another name instead.
        if (isOverOther) {
            if (QXStringVector copies = FindCopies(session, entry); !copies.empty()) {
                return Block(std::move(entry), std::move(copies));
            }
        }
        return Arrived(entry);
    case Holding::Other:
        if (isOverOther && (isConfirmed || isRefused)) {
            QXStringVector copies = isConfirmed ? FindCopies(session, entry) : QXStringVector();
            return Block(std::move(entry), std::move(copies));
        }
        if (isConfirmed) {
            const bool isOtherSize = held.Size != entry.Size;
            return Fail(DeliveryFailure::Differs, entry, isOtherSize ? std::to_string(held.Size) : std::string());
        }
        if (!isOverOther) {
            (void)session.RemoveRemote(entry.Name); // a remnant of this put, which a later put would have to remove
        }
        break;
    case Holding::Missing:
        break;
    case Holding::Unknown:
    case Holding::Unreadable:
        if (isRefused && isOverOther) {
            return Block(std::move(entry), {});
        }
        if (!isRefused) {
            return Fail(held.Holds == Holding::Unknown ? DeliveryFailure::NotConfirmed : DeliveryFailure::Unreadable,
                        entry);
        }
        break;
    }
    return isRefused ? Fail(DeliveryFailure::Refused, entry, reply) : Fail(DeliveryFailure::NotStored, entry);
}

// The name keeps another file: nothing more is stored under it, and the user learns where else the server has kept
// this one, if it has.
bool Deliverer::Block(Delivery entry, QXStringVector copies)
{
    for (QXString& copy : copies) {
        if (std::ranges::find(entry.Copies, copy) == entry.Copies.end()) {
            entry.Copies.push_back(std::move(copy));
        }
    }
    entry.Put = PutState::Blocked;
    if (!Save({entry})) {
        return false;
    }
    return Fail(DeliveryFailure::Blocked, entry);
}

// Files of the directory whose names begin with the file's, as a server names what it would not store over the name
// ("NAME.1"), and that hold this file's bytes, or its size where they cannot be read back.
QXStringVector Deliverer::FindCopies(FtpSession& session, const Delivery& entry)
{
    QXStringVector copies;
    const std::optional<std::vector<ListedFile>> listed = session.List(entry.Name);
    for (const ListedFile& file : listed.value_or(std::vector<ListedFile>())) {
        const bool isNamed = file.Name.size() > entry.Name.size() && file.Name.starts_with(entry.Name);
        if (isNamed && IsPlainFileName(file.Name) && file.Size == entry.Size &&
            session.CompareWithLocal(file.Name, FJournal.CopyPath(entry)) != Comparison::Differs) {
            copies.push_back(file.Name);
        }
    }
    return copies;
}

Deliverer::Examined Deliverer::Examine(FtpSession& session, const Delivery& entry, bool isConfirmed)
{
    const RemoteFile held = session.Stat(entry.Name);
    if (held.State != RemoteState::Held) {
        if (isConfirmed) {
            return {.Holds = Holding::OursByWord};
        }
        return {.Holds = held.State == RemoteState::Missing ? Holding::Missing : Holding::Unknown};
    }
    if (held.Size == entry.Size) {
        // Only this file can have given the name the copy's size since the put began.
        const bool hasChanged =
            entry.Before == NameBefore::Free || (entry.Before == NameBefore::Held && entry.SizeBefore != entry.Size);
        if (entry.HasOwnName() || hasChanged) {
            return {.Holds = Holding::Ours};
        }
    } else if (!isConfirmed) {
        return {.Holds = Holding::Other, .Size = held.Size};
    }
    // A confirmed file of another size may still be this one, on a server that gives sizes wrongly.
    switch (session.CompareWithLocal(entry.Name, FJournal.CopyPath(entry))) {
    case Comparison::Same:
        return {.Holds = Holding::Ours};
    case Comparison::Differs:
        return {.Holds = Holding::Other, .Size = held.Size};
    case Comparison::Unknown:
        break;
    }
    if (held.Size != entry.Size) {
        return {.Holds = Holding::Other, .Size = held.Size};
    }
    return {.Holds = isConfirmed ? Holding::OursByWord : Holding::Unreadable};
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
        const bool isOffServer = entry.Put == PutState::Waiting || entry.Put == PutState::Blocked;
        if (isOffServer && IsCleared(entry) && IsReplaced(entry)) {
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
