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
#include "report/core/TaskFailure.h"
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

// Tells of the back end's failures in the boxes that the manual windows have always shown, and of every file that
// could not go on in one box at the end, each line naming the file and what became of it; in the daily log what has
// no box.
class BoxedDeliveries : public DeliveryListener {
public:
    void OnDelivered(const Delivery& /*delivery*/) override {}

    void OnDropped(const Delivery& delivery) override
    {
        WriteDailyLog(MODULE_LOG,
                      GetMappedText("文件:"_gbk) + delivery.Name + GetMappedText("所报数据已另行上报，不再上传"_gbk));
    }

    void OnTransferFailure(FtpResult result) override { FLines.push_back(GetMappedText(TransferFailureText(result))); }

    void OnFailure(DeliveryFailure failure, const Delivery* delivery, const QXString& detail) override
    {
        switch (failure) {
        case DeliveryFailure::Journal:
            OnJournalFailure(JournalState::Unreadable, detail);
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
        default:
            Tell(*delivery, FileFailureText(failure, *delivery, detail));
            break;
        }
    }

    void OnJournalFailure(JournalState state, const QXString& folder) override
    {
        const FolderText text = JournalFailureText(state);
        ShowErrorMessage(GetMappedText(text.Before) + ShownPath(folder) + GetMappedText(text.After));
    }

    // Each file that failed here before it reached the server and has not been named yet; the back end's failures
    // have had their boxes.
    void TellWaiting(const DeliveryJournal& journal, const Deliverer& deliverer)
    {
        for (const Delivery& entry : journal.Entries()) {
            if (deliverer.HasFailed(entry.Key) && StageOf(entry) == DeliveryStage::ToPut) {
                Tell(entry, WaitingText(entry));
            }
        }
    }

    // The one box of the files' failures, if there was one.
    void Show()
    {
        if (!FLines.empty()) {
            ShowErrorMessage(std::exchange(FLines, {}).Join("\n"));
        }
    }

private:
    void Tell(const Delivery& delivery, std::string_view gbkText)
    {
        if (std::ranges::find(FNamed, delivery.Key) == FNamed.end()) {
            FNamed.push_back(delivery.Key);
            FLines.push_back(GetMappedText("文件:"_gbk) + delivery.Name + GetMappedText(gbkText));
        }
    }

    QXStringVector FLines;
    QXStringVector FNamed;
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

// The previous upload's rows go here, and so do the list's if it has let go of them meanwhile. Memory that runs out
// and a thread that cannot start are told as any other failure to build.
bool ManualUpload::BuildFile(ReportFormat format)
{
    FFile = {};
    try {
        FUploadRows = std::exchange(FTakenRows, {}).Copy();
        RemoveExcludedByName(FUploadRows);
        if (!LoadConfig()) {
            return false;
        }
        ReportBuilder builder({FType, ReportOrigin::Manual, FConfig, FUploadDate, FUploadPackageId}, FRecordUuids);
        BuildResult result = format == ReportFormat::Package ? builder.WritePackage(FUploadRows)
                                                             : builder.WriteSheet(FUploadRows, ShowExportProblem);
        if (const auto* tooLong = std::get_if<TooLongValue>(&result)) {
            ShowErrorMessage(WithReason(NotBuiltText(FType, format), DescribeTooLongValue(*tooLong)));
            return false;
        }
        if (const auto* failure = std::get_if<BuildFailure>(&result)) {
            ShowBuildFailure(*failure, format);
            return false;
        }
        FFile = std::get<ReportFile>(std::move(result));
        return true;
    } catch (...) {
        FUploadRows.clear();
        FFile = {};
        ShowErrorMessage(WithReason(NotBuiltText(FType, format), CurrentFailureReason()));
        return false;
    }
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
    const QXString olderFolder = OlderJournalDirectory();
    try {
        folder = DeliveryJournalDirectory();
    } catch (const TException&) {
        told.OnJournalFailure(JournalState::Unreadable, {});
        return;
    }
    DeliveryJournal journal(folder);
    const QXString dataDate = FFile.Records.back().GetValue(file_key::DATA_DATE);
    // What the back end held of the day before another run went first, so that what that run reports is known.
    std::optional<QXStringVector> recordedBefore;
    const std::optional<FileLock> lock = WaitForRunLock(
        journal, stop,
        [&] {
            recordedBefore = RecordedFileIds(dataDate).value_or(QXStringVector());
            waiting();
        },
        goingOn);
    if (!lock) {
        return;
    }
    if (const JournalState state = journal.Load(); state != JournalState::Ready) {
        told.OnJournalFailure(state, journal.Directory());
        return;
    }
    std::size_t taken = 0;
    if (const JournalState older = journal.TakeOver(olderFolder, taken); older != JournalState::Ready) {
        told.OnJournalFailure(older, olderFolder);
        return;
    }
    if (taken > 0) {
        const FolderText text = TakenOverText(taken);
        ShowInfoMessage(GetMappedText(text.Before) + ShownPath(olderFolder) + GetMappedText(text.After));
    }
    Deliverer deliverer(journal, told, FConfig, stop);
    const ReportFormat format = FFile.Workbook ? ReportFormat::Sheet : ReportFormat::Package;
    const auto isOwn = [&](const Delivery& entry) { return entry.Reports(dataDate, FType) && entry.Format == format; };
    DeliverList(journal, deliverer, dataDate, recordedBefore);
    if (stop.stop_requested()) {
        return; // the window has gone, and the next run finishes what this one left
    }
    told.TellWaiting(journal, deliverer);
    told.Show();
    TellOthersDelivered(deliverer, isOwn);
}

std::optional<QXStringVector> ManualUpload::RecordedFileIds(const QXString& dataDate) const
{
    const std::optional<QXPropertyVector> recorded = RecordedFiles(dataDate);
    if (!recorded) {
        return std::nullopt;
    }
    QXStringVector ids;
    for (const QXProperty& record : *recorded) {
        ids.push_back(record.GetValue(file_key::ID));
    }
    return ids;
}

// A file of the day and type that another run has reported since the upload waited for it, with the same records.
std::optional<QXString> ManualUpload::ReportedMeanwhile(const QXString& dataDate,
                                                        const QXStringVector& recordedBefore) const
{
    const std::optional<QXPropertyVector> recorded = RecordedFiles(dataDate);
    for (const QXProperty& record : recorded.value_or(QXPropertyVector())) {
        const std::string_view id = record.ValueView(file_key::ID);
        const bool isNew = std::ranges::none_of(recordedBefore, [&](const QXString& before) { return before == id; });
        if (isNew && record.ValueView(file_key::DATA_TYPE) == DataTypeCode(FType) &&
            ReportsSameRecords(record.ValueView(file_key::PACKAGE_TEXT), OwnText(), FType)) {
            return record.GetValue(file_key::NAME);
        }
    }
    return std::nullopt;
}

std::string_view ManualUpload::OwnText() const
{
    return FFile.Records.front().ValueView(file_key::PACKAGE_TEXT);
}

// Whether the entry's file reports what this upload's does.
bool ManualUpload::IsSameReport(DeliveryJournal& journal, const Delivery& entry) const
{
    const std::optional<QXIniPlus> requests = journal.TakeRequests(entry);
    if (!requests) {
        return false;
    }
    const QXPropertyVector& records = requests->Records(RECORDS_SECTION);
    return !records.empty() && ReportsSameRecords(records.front().ValueView(file_key::PACKAGE_TEXT), OwnText(), FType);
}

void ManualUpload::DeliverList(DeliveryJournal& journal, Deliverer& deliverer, const QXString& dataDate,
                               const std::optional<QXStringVector>& recordedBefore)
{
    deliverer.CompareWithBackEnd();
    // Whether the server holds a file of the day and type that waits must be known before another is made.
    if (!deliverer.SettleDoubts(dataDate, FType)) {
        return;
    }
    if (recordedBefore) {
        if (const std::optional<QXString> name = ReportedMeanwhile(dataDate, *recordedBefore)) {
            deliverer.FinishAll(SettleOrder::RecordsFirst);
            ShowInfoMessage(GetMappedText("另一上报已在本次上报等待期间上报了同样的数据（文件:"_gbk) + *name +
                            GetMappedText("），本次未再上传"_gbk));
            return;
        }
    }
    const ReportFormat format = FFile.Workbook ? ReportFormat::Sheet : ReportFormat::Package;
    // A file of this day, type and form that is on the server already is this upload's report if it reports the same
    // records: another would double it. One that reports other records, as after a change to a row, is followed by
    // the list as it stands.
    const auto onServer = std::ranges::find_if(journal.Entries(), [&](const Delivery& entry) {
        return entry.Put == PutState::OnServer && entry.Reports(dataDate, FType) && entry.Format == format;
    });
    const bool isCorrection = onServer != journal.Entries().end();
    if (isCorrection && IsSameReport(journal, *onServer)) {
        if (deliverer.FinishAll(SettleOrder::RecordsFirst)) {
            ShowInfoMessage("该日的上报文件已在FTP服务器上，其上报已补全，本次未再上传"_gbk);
        }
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
    entering.push_back({.Entry = {.Key = key,
                                  .Type = FType,
                                  .Format = format,
                                  .Origin = ReportOrigin::Manual,
                                  .DataDate = dataDate,
                                  .Report = std::move(report)},
                        .File = FFile,
                        .Requests = std::move(requests)});
    // A name that does not carry the file's day is the build's fault, and no fault of the journal.
    if (!DeliveryJournal::IsEnterable(entering.front().Entry, FFile.Name)) {
        ShowErrorMessage(GetMappedText("文件:"_gbk) + FFile.Name +
                         GetMappedText("的名称与其数据所属日期不符，未上传"_gbk));
        return;
    }
    if (!journal.Enter(std::move(entering))) {
        deliverer.Listener().OnFailure(DeliveryFailure::Journal, nullptr, journal.Directory());
        return;
    }
    deliverer.FinishAll(SettleOrder::RecordsFirst);
    const bool isDelivered =
        std::ranges::any_of(deliverer.Delivered(), [&](const Delivery& d) { return d.Key == key; });
    if (isCorrection && isDelivered) {
        ShowInfoMessage("该日此前的上报文件已在FTP服务器上，其上报已补全；本次列表与之不同，已另行上传"_gbk);
    }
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
