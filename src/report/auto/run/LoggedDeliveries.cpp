/*
 * Turns the events of a delivery into log lines and error text of one run. The calls arrive
 * through the listener interface while files are delivered, and each is passed on to the RunLog,
 * which does the mapping of the GBK texts. TellWaiting works from the journal instead and hands
 * over its files in one call.
 */
#include "report/auto/run/LoggedDeliveries.h"

#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "report/core/DeliveryTexts.h"
#include "report/core/Transfer.h"

namespace qx {

void LoggedDeliveries::OnDelivered(const Delivery& delivery)
{
    FLog.FileDelivered(delivery.Name);
}

void LoggedDeliveries::OnDropped(const Delivery& delivery)
{
    FLog.FileDropped(delivery.Name);
}

void LoggedDeliveries::OnTransferFailure(FtpResult result)
{
    FLog.Failure(TransferFailureText(result));
}

void LoggedDeliveries::OnStoringRecords()
{
    FLog.Message("上报文件发送至后台存储"_gbk);
}

void LoggedDeliveries::OnFailure(DeliveryFailure failure, const Delivery* delivery, const QXString& detail)
{
    // The delivery is read only for RowsNotMarked and in the default branch, so those two need
    // one; the other cases work with null.
    switch (failure) {
    case DeliveryFailure::Journal:
        OnJournalFailure(JournalState::Unreadable, detail);
        break;
    case DeliveryFailure::NotAsked:
        FLog.Failure("查询后台已存储的上报文件失败"_gbk);
        break;
    case DeliveryFailure::RecordsNotStored:
        FLog.Failure("上报文件发送至后台存储失败"_gbk);
        break;
    case DeliveryFailure::RowsNotMarked:
        FLog.Failure(delivery->Type == DataType::LargePayments ? "修改大额数据上报状态失败"_gbk
                                                               : "修改总额数据上报状态失败"_gbk);
        break;
    default:
        // FileFailure keeps the text of an earlier failure, while Failure in the cases above
        // replaces it.
        FLog.FileFailure(delivery->Name, FileFailureText(failure, *delivery, detail));
        break;
    }
}

void LoggedDeliveries::OnJournalFailure(JournalState state, const QXString& folder)
{
    const FolderText text = JournalFailureText(state);
    FLog.NamedFailure(text.Before, ShownPath(folder), text.After);
}

void LoggedDeliveries::TellWaiting(const DeliveryJournal& journal, const Deliverer& deliveries)
{
    std::vector<RunLog::WaitingFile> files;
    for (const Delivery& entry : journal.Entries()) {
        // Entries that did not fail here are passed over. When none failed, the list is empty and
        // the row's error text stays as it is.
        if (deliveries.HasFailed(entry.Key)) {
            files.push_back({entry.Name, WaitingText(entry), StageOf(entry)});
        }
    }
    FLog.Waiting(files);
}

} // namespace qx
