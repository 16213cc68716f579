#include "report/core/Deliverer.h"

#include "report/core/ReportKeys.h"
#include "report/core/ReportRequests.h"
#include "report/core/Transfer.h"
#include "types/TException.h"

namespace qx {

bool Deliverer::CompareWithBackEnd()
{
    const std::vector<Delivery> entries = FJournal.Entries();
    std::map<QXString, QXPropertyVector, std::less<>> heldOfDay;
    for (const Delivery& entry : entries) {
        const bool isInDoubt = (!entry.OnServer && !entry.Superseded) || (entry.RecordsSent && !entry.RecordsStored);
        if (!isInDoubt || heldOfDay.contains(entry.DataDate)) {
            continue;
        }
        std::optional<QXPropertyVector> held = RecordedFiles(entry.DataDate);
        if (!held) {
            FListener.OnFailure(DeliveryFailure::NotAsked, nullptr, {});
            return false;
        }
        heldOfDay.emplace(entry.DataDate, std::move(*held));
    }
    for (Delivery entry : entries) {
        const auto day = heldOfDay.find(entry.DataDate);
        if (day == heldOfDay.end()) {
            continue;
        }
        const auto isHeld = [&](const auto& isIt) { return std::any_of(day->second.begin(), day->second.end(), isIt); };
        const auto isOwnRecord = [&](const QXProperty& record) { return record.ValueView(file_key::ID) == entry.Key; };
        const auto reportsItOtherwise = [&](const QXProperty& record) {
            return record.ValueView(file_key::DATA_TYPE) == DataTypeCode(entry.Type) &&
                   std::none_of(entry.Report.begin(), entry.Report.end(),
                                [&](const QXString& key) { return key == record.ValueView(file_key::ID); });
        };
        const bool isStored = entry.RecordsSent && !entry.RecordsStored && isHeld(isOwnRecord);
        const bool isSuperseded = !entry.OnServer && !entry.Superseded && isHeld(reportsItOtherwise);
        entry.RecordsStored = entry.RecordsStored || isStored;
        entry.Superseded = entry.Superseded || isSuperseded;
        if ((isStored || isSuperseded) && !Save(entry)) {
            return false;
        }
    }
    return true;
}

bool Deliverer::FinishAll(const QXProperty& config, SettleOrder order)
{
    PutAll(config);
    if (FStop.stop_requested()) {
        return false;
    }
    Settle(order);
    for (const Delivery& entry : std::vector<Delivery>(FJournal.Entries())) {
        if (entry.IsFinished() && !FJournal.Remove(entry.Key)) {
            FListener.OnFailure(DeliveryFailure::Journal, nullptr, {});
            break;
        }
    }
    return FJournal.IsEmpty();
}

bool Deliverer::PutAll(const QXProperty& config)
{
    const std::vector<Delivery> entries = FJournal.Entries();
    if (std::ranges::all_of(entries, &Delivery::OnServer)) {
        return true;
    }
    FtpSession session(FtpSession::DEFAULT_PATIENCE, FStop);
    if (const FtpResult opened = session.Open(ReportSite(config)); opened != FtpResult::Ok) {
        FListener.OnTransferFailure(opened);
        return false;
    }
    bool isAllPut = true;
    for (const Delivery& entry : entries) {
        if (!entry.OnServer && !FStop.stop_requested()) {
            isAllPut = Put(session, entry) && isAllPut;
        }
    }
    return isAllPut;
}

bool Deliverer::Put(FtpSession& session, Delivery delivery)
{
    const auto arrived = [&] {
        delivery.OnServer = true;
        if (!Save(delivery)) {
            return false;
        }
        FHasDelivered = true;
        FListener.OnDelivered(delivery);
        return true;
    };
    if (delivery.PutTried) {
        const RemoteFile held = session.Stat(delivery.Name);
        if (held.State == RemoteState::Held && held.Size == delivery.Size) {
            return arrived();
        }
        // A remnant that stays is put over, unless the file is not to be put any more.
        if (held.State == RemoteState::Held && session.RemoveRemote(delivery.Name) != Removal::Removed &&
            delivery.Superseded) {
            FListener.OnFailure(DeliveryFailure::RemnantStays, &delivery, {});
            return false;
        }
    }
    if (delivery.Superseded) {
        if (!FJournal.Remove(delivery.Key)) {
            FListener.OnFailure(DeliveryFailure::Journal, nullptr, {});
            return false;
        }
        FListener.OnDropped(delivery);
        return true;
    }
    if (!delivery.PutTried) {
        delivery.PutTried = true;
        if (!Save(delivery)) {
            return false;
        }
    }
    if (session.PutFile(FJournal.CopyPath(delivery), delivery.Name) == FtpResult::Ok) {
        return arrived();
    }
    if (FStop.stop_requested()) {
        return false; // abandoned, and not a failure: the next run asks the server what it holds
    }
    // The server may have kept the whole file and lost only its confirmation.
    const RemoteFile held = session.Stat(delivery.Name);
    if (held.State == RemoteState::Held && held.Size == delivery.Size) {
        return arrived();
    }
    FListener.OnFailure(DeliveryFailure::NotStored, &delivery, {});
    if (held.State == RemoteState::Held && session.RemoveRemote(delivery.Name) != Removal::Removed) {
        FListener.OnFailure(DeliveryFailure::RemnantStays, &delivery, {});
    }
    return false;
}

bool Deliverer::Settle(SettleOrder order)
{
    std::vector<QXString> keys;
    std::map<QXString, QXIniPlus> requests;
    for (const Delivery& entry : std::vector<Delivery>(FJournal.Entries())) {
        if (!entry.OnServer || entry.IsFinished()) {
            continue;
        }
        std::optional<QXIniPlus> taken = FJournal.TakeRequests(entry);
        if (!taken) {
            FListener.OnFailure(DeliveryFailure::Journal, &entry, {});
            continue;
        }
        keys.push_back(entry.Key);
        requests.emplace(entry.Key, std::move(*taken));
    }
    bool isSettled = true;
    if (order == SettleOrder::MarksFirst) {
        for (const QXString& key : keys) {
            isSettled = MarkRows(key, requests[key]) && isSettled;
        }
        return StoreRecords(keys, requests) && isSettled;
    }
    for (const QXString& key : keys) {
        isSettled = StoreRecords({key}, requests) && isSettled;
        isSettled = MarkRows(key, requests[key]) && isSettled;
    }
    return isSettled;
}

bool Deliverer::StoreRecords(const std::vector<QXString>& keys, std::map<QXString, QXIniPlus>& requests)
{
    std::vector<Delivery> storing;
    QXPropertyVector records;
    for (const QXString& key : keys) {
        const Delivery* entry = FJournal.Find(key);
        if (entry == nullptr || entry->RecordsStored) {
            continue;
        }
        Delivery sent = *entry;
        sent.RecordsSent = true;
        if (!Save(sent)) {
            return false;
        }
        QXPropertyVector& own = requests[key][RECORDS_SECTION];
        std::ranges::move(own, std::back_inserter(records));
        own.clear();
        storing.push_back(std::move(sent));
    }
    if (storing.empty()) {
        return true;
    }
    FListener.OnStoringRecords();
    if (!StoreFileRecords(std::move(records))) {
        FListener.OnFailure(DeliveryFailure::RecordsNotStored, &storing.front(), {});
        return false;
    }
    FHasDelivered = true;
    for (Delivery& entry : storing) {
        entry = *FJournal.Find(entry.Key);
        entry.RecordsStored = true;
        if (!Save(entry)) {
            return false;
        }
    }
    return true;
}

bool Deliverer::MarkRows(const QXString& key, QXIniPlus& requests)
{
    const Delivery* entry = FJournal.Find(key);
    if (entry == nullptr || entry->RowsMarked) {
        return true;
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
        FListener.OnFailure(DeliveryFailure::RowsNotMarked, entry, detail);
        return false;
    }
    FHasDelivered = true;
    Delivery marked = *entry;
    marked.RowsMarked = true;
    return Save(marked);
}

bool Deliverer::Save(const Delivery& delivery)
{
    if (FJournal.Update(delivery)) {
        return true;
    }
    FListener.OnFailure(DeliveryFailure::Journal, nullptr, {});
    return false;
}

} // namespace qx
