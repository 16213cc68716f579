#include "report/core/ManualUpload.h"

#include "common/Messages.h"
#include "host/UUIDGenerate.h"
#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/ui/desktop/MessageBox.h"
#include "report/core/DailyLog.h"
#include "report/core/Deliverer.h"
#include "report/core/DeliveryTexts.h"
#include "report/core/Directories.h"
#include "report/core/ExcludedRows.h"
#include "report/core/ReportConfig.h"
#include "report/core/ReportKeys.h"
#include "report/core/ReportRequests.h"
#include "report/core/Transfer.h"
#include "types/TException.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qx {
namespace {

constexpr std::string_view NO_REPORT_DIRECTORY = "YQUPD13";
constexpr std::string_view PACKAGE_NOT_WRITTEN = "YQUPD00";
constexpr std::string_view REQUEST_FAILED = "YQMRM01";

void ShowExportProblem(ExportProblem problem)
{
    ShowErrorMessage(GetMappedText(problem == ExportProblem::UnknownParameter ? "参数不对！"_gbk
                                                                              : "删除文件失败，请手动确认覆盖"_gbk));
}

constexpr std::chrono::milliseconds LOCK_RETRY{250};

// Tells of each failure in a box, as the manual windows always have, and in the daily log what has no box.
class BoxedDeliveries : public DeliveryListener {
public:
    void OnDelivered(const Delivery& /*delivery*/) override {}

    void OnDropped(const Delivery& delivery) override
    {
        WriteDailyLog(MODULE_LOG,
                      GetMappedText("文件:"_gbk) + delivery.Name + GetMappedText("所报数据已另行上报，不再上传"_gbk));
    }

    void OnTransferFailure(FtpResult result) override { ShowErrorMessage(GetMappedText(TransferFailureText(result))); }

    void OnFailure(DeliveryFailure failure, const Delivery* delivery, const QXString& detail) override
    {
        switch (failure) {
        case DeliveryFailure::Journal:
            OnJournalFailure(JournalState::Unreadable, detail);
            break;
        case DeliveryFailure::NotStored:
            ShowErrorMessage(GetMappedText("文件上传失败！"_gbk));
            break;
        case DeliveryFailure::RecordsNotStored:
            ShowErrorMessage(GetMappedText("上报文件发送后台失败！"_gbk));
            break;
        case DeliveryFailure::RowsNotMarked:
            if (delivery->Type == DataType::LargePayments) {
                ShowErrorMessage(REQUEST_FAILED);
            } else {
                ShowErrorMessage(detail);
            }
            break;
        case DeliveryFailure::NotAsked:
            break; // the request has shown why, and the file waits without a box of its own
        case DeliveryFailure::CopyLost:
        case DeliveryFailure::Lost:
        case DeliveryFailure::NotConfirmed:
        case DeliveryFailure::RemnantStays:
        case DeliveryFailure::RequestsLost:
            ShowErrorMessage(GetMappedText("文件:"_gbk) + delivery->Name + GetMappedText(FileFailureText(failure)));
            break;
        }
    }

    void OnJournalFailure(JournalState state, const QXString& folder) override
    {
        const FolderText text = JournalFailureText(state);
        ShowErrorMessage(GetMappedText(text.Before) + folder + GetMappedText(text.After));
    }
};

// Nothing when stopped first.
std::optional<FileLock> WaitForRunLock(const DeliveryJournal& journal, const std::stop_token& stop,
                                       const std::function<void()>& waiting, const std::function<void()>& goingOn)
{
    bool hasSaid = false;
    while (!stop.stop_requested()) {
        FileLock lock = journal.TakeRunLock();
        if (lock.State() != LockState::HeldByAnother) {
            if (lock.IsTaken()) {
                if (hasSaid) {
                    goingOn();
                }
                return lock;
            }
            BoxedDeliveries().OnJournalFailure(JournalState::Unreadable, journal.Directory());
            return std::nullopt;
        }
        if (!std::exchange(hasSaid, true)) {
            waiting();
        }
        std::this_thread::sleep_for(LOCK_RETRY);
    }
    return std::nullopt;
}

void ShowBuildFailure(BuildFailure failure, ReportFormat format)
{
    if (failure == BuildFailure::NoDirectory) {
        ShowErrorMessage(NO_REPORT_DIRECTORY);
    } else if (format == ReportFormat::Package) {
        ShowErrorMessage(PACKAGE_NOT_WRITTEN);
    } else {
        ShowInfoMessage("导出Excel失败"_gbk);
    }
}

} // namespace

void ManualUpload::RenewPackageId()
{
    FPackageId = UUIDGenerate::Generate();
}

bool ManualUpload::TakeRows(SharedListRows listedRows)
{
    if (FPackageId.empty()) {
        RenewPackageId();
    }
    FUploadDate = FDataDate;
    FUploadPackageId = FPackageId;
    FTakenRows = std::move(listedRows);
    return FType == DataType::LargePayments || HasRowToReportByName(FTakenRows);
}

// The previous upload's rows go here, and so do the list's if it has let go of them meanwhile.
bool ManualUpload::BuildFile(ReportFormat format)
{
    FUploadRows = std::exchange(FTakenRows, {}).Copy();
    RemoveExcludedByName(FUploadRows);
    FFile = {};
    if (!LoadConfig()) {
        return false;
    }
    ReportBuilder builder({FType, ReportOrigin::Manual, FConfig, FUploadDate, FUploadPackageId}, FRecordUuids);
    BuildResult result = format == ReportFormat::Package ? builder.WritePackage(FUploadRows)
                                                         : builder.WriteSheet(FUploadRows, ShowExportProblem);
    if (const auto* failure = std::get_if<BuildFailure>(&result)) {
        ShowBuildFailure(*failure, format);
        return false;
    }
    FFile = std::get<ReportFile>(std::move(result));
    return true;
}

bool ManualUpload::LoadConfig()
{
    try {
        const std::optional<QXProperty> config = LoadReportConfig();
        FConfig = config.value_or(QXProperty());
        return config.has_value();
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
        return false;
    }
}

void ManualUpload::Send(const std::stop_token& stop, const std::function<void()>& waiting,
                        const std::function<void()>& goingOn)
{
    BoxedDeliveries told;
    QXString folder;
    try {
        folder = DeliveryJournalDirectory();
    } catch (const TException&) {
        told.OnJournalFailure(JournalState::Unreadable, {});
        return;
    }
    DeliveryJournal journal(folder);
    const std::optional<FileLock> lock = WaitForRunLock(journal, stop, waiting, goingOn);
    if (!lock) {
        return;
    }
    if (const JournalState state = journal.Load(); state != JournalState::Ready) {
        told.OnJournalFailure(state, journal.Directory());
        return;
    }
    const QXString dataDate = FFile.Records.back().GetValue(file_key::DATA_DATE);
    Deliverer deliverer(journal, told, FConfig, stop);
    deliverer.CompareWithBackEnd();
    // Whether the server holds a file of the day and type that waits must be known before another is made.
    if (!deliverer.SettleDoubts(dataDate, FType)) {
        return;
    }
    const ReportFormat format = FFile.Workbook ? ReportFormat::Sheet : ReportFormat::Package;
    // A file of this day, type and form that is on the server already is this upload's report: another would double it.
    const auto isOwn = [&](const Delivery& entry) { return entry.Reports(dataDate, FType) && entry.Format == format; };
    const bool isOnServer = std::ranges::any_of(
        journal.Entries(), [&](const Delivery& entry) { return entry.Put == PutState::OnServer && isOwn(entry); });
    if (isOnServer) {
        if (deliverer.FinishAll(SettleOrder::RecordsFirst)) {
            ShowInfoMessage("该日的上报文件已在FTP服务器上，其上报已补全，本次未再上传"_gbk);
        }
        TellOthersDelivered(deliverer, isOwn);
        return;
    }
    QXStringVector report;
    for (const QXProperty& record : FFile.Records) {
        report.push_back(record.GetValue(file_key::ID));
    }
    QXString key = report.back();
    QXIniPlus requests;
    requests.SetSection(MARKS_SECTION, ReportedMarks(FType, FUploadRows));
    requests.SetSection(RECORDS_SECTION, std::move(FFile.Records));
    std::vector<Entering> entering;
    entering.push_back({.Entry = {.Key = std::move(key),
                                  .Type = FType,
                                  .Format = format,
                                  .Origin = ReportOrigin::Manual,
                                  .DataDate = dataDate,
                                  .Report = std::move(report)},
                        .File = FFile,
                        .Requests = std::move(requests)});
    if (!journal.Enter(std::move(entering))) {
        told.OnFailure(DeliveryFailure::Journal, nullptr, journal.Directory());
        return;
    }
    deliverer.FinishAll(SettleOrder::RecordsFirst);
    TellOthersDelivered(deliverer, isOwn);
}

// The user must know of the waiting files that went with this one, or the next upload of their day would double them.
void ManualUpload::TellOthersDelivered(const Deliverer& deliverer, const std::function<bool(const Delivery&)>& isOwn)
{
    QXString text;
    for (const Delivery& delivered : deliverer.Delivered()) {
        if (!isOwn(delivered)) {
            const QXString type = delivered.Type == DataType::LargePayments ? "大额支付数据"_gbk : "当日总额数据"_gbk;
            text += "\n" + delivered.DataDate + "　"_gbk + type + "："_gbk + delivered.Name;
        }
    }
    if (!text.empty()) {
        ShowInfoMessage("本次上报同时补报了以下等待中的文件："_gbk + text);
    }
}

} // namespace qx
