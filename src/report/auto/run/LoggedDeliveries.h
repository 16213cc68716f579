// What the deliveries of an automatic run tell its log and its row.
#pragma once

#include "report/auto/run/RunLog.h"
#include "report/core/Deliverer.h"

namespace qx {

class LoggedDeliveries : public DeliveryListener {
public:
    explicit LoggedDeliveries(RunLog& log) : FLog(log) {}

    void OnDelivered(const Delivery& delivery) override;
    void OnDropped(const Delivery& delivery) override;
    void OnTransferFailure(FtpResult result) override;
    void OnStoringRecords() override;
    void OnFailure(DeliveryFailure failure, const Delivery* delivery, const QXString& detail) override;
    void OnJournalFailure(JournalState state, const QXString& folder) override;

    // Each file of the journal that could not go here: it goes with the next run.
    void TellWaiting(const DeliveryJournal& journal, const Deliverer& deliveries);

private:
    RunLog& FLog;
};

} // namespace qx
