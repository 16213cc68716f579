#include "report/auto/run/AutoUpload.h"

#include "common/Messages.h"
#include "host/Services.h"
#include "host/comm/Requests.h"
#include "host/comm/TQXCom.h"
#include "platform/system/Memory.h"
#include "platform/system/Paths.h"
#include "report/auto/run/LoggedDeliveries.h"
#include "report/auto/run/RunBuilders.h"
#include "report/core/Directories.h"
#include "report/core/ExcludedRows.h"
#include "report/core/ReportConfig.h"
#include "report/core/ReportKeys.h"
#include "report/core/ReportRequests.h"
#include "report/core/TaskFailure.h"
#include "types/TException.h"

namespace qx {
namespace {

// The data date with which the back end says that today's automatic report has been made.
constexpr std::string_view ALREADY_REPORTED = "1990-01-10";

// With this the back end chooses the data date itself.
constexpr char AUTOMATIC_SYNCHRONISATION[] = "01";

// The records of the reply for one record in the request. A failure has been shown.
std::optional<QXPropertyVector> Query(const Exchange& exchange, QXProperty filter)
{
    QXIniPlus request;
    request.SetProperty(exchange.Request, std::move(filter));
    QXIniPlus reply;
    if (!SendRequestEx(exchange.Code, std::move(request), reply)) {
        return std::nullopt;
    }
    return std::move(reply[exchange.Reply]);
}

// "yyyymmdd" for "yyyy-mm-dd"; empty for a text that is no such date.
QXString DateDigits(const QXString& date)
{
    if (date.size() < std::string_view("yyyy-mm-dd").size()) {
        return {};
    }
    const QXString digits = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
    return StrIsDigits(digits) ? digits : QXString();
}

constexpr std::size_t FilesPerType(std::string_view fileTypes)
{
    return fileTypes == FILE_TYPE_PACKAGE || fileTypes == FILE_TYPE_SHEET ? 1 : 2;
}

} // namespace

void AutoUpload::LoadConfig()
{
    FConfig.reset();
    try {
        FConfig = LoadReportConfig();
    } catch (const TException& error) {
        FListener.WriteLog(LOG_ERROR, error.Message, true);
        FListener.ClearStatusText();
    }
}

std::optional<AutoUpload::Folders> AutoUpload::FindFolders()
{
    Folders folders;
    if (!ReportDirectory(folders.Report)) {
        return std::nullopt;
    }
    folders.OlderJournal = OlderJournalDirectory();
    try {
        folders.Journal = DeliveryJournalDirectory();
    } catch (const TException&) {
        // The run says that it cannot read its journal.
    }
    return folders;
}

void AutoUpload::RunUpload(bool isManualRun, const std::optional<Folders>& folders, std::stop_token stop)
{
    if (!FConfig) {
        return;
    }
    FRowDate.clear();
    RunLog log(FListener);
    try {
        RunLogged(isManualRun, folders, stop, log);
    } catch (...) {
        // What a run had entered into the journal before, the next run finishes.
        log.FailureText(TaskBrokenText(CurrentFailureReason()));
        AddTaskRow(false, log);
    }
}

void AutoUpload::RunLogged(bool isManualRun, const std::optional<Folders>& folders, const std::stop_token& stop,
                           RunLog& log)
{
    if (!folders) {
        log.Failure("获取系统暂存路径失败"_gbk);
        AddTaskRow(false, log);
        return;
    }
    DeliveryJournal journal(folders->Journal);
    LoggedDeliveries told(log);
    if (folders->Journal.empty()) {
        told.OnJournalFailure(JournalState::Unreadable, journal.Directory());
        AddTaskRow(false, log);
        return;
    }
    const FileLock lock = journal.TakeRunLock();
    if (lock.State() == LockState::HeldByAnother) {
        // Not delivered by this run, which a caller must not take for a report.
        log.Error("另一上报正在进行，稍后再试"_gbk);
        return;
    }
    const JournalState state = lock.IsTaken() ? journal.Load() : JournalState::Unreadable;
    if (state != JournalState::Ready) {
        told.OnJournalFailure(state, journal.Directory());
        AddTaskRow(false, log);
        return;
    }
    std::size_t taken = 0;
    if (const JournalState older = journal.TakeOver(folders->OlderJournal, taken); older != JournalState::Ready) {
        told.OnJournalFailure(older, folders->OlderJournal);
        AddTaskRow(false, log);
        return;
    }
    if (taken > 0) {
        const FolderText text = TakenOverText(taken);
        log.NamedMessage(text.Before, ShownPath(folders->OlderJournal), text.After);
    }
    Deliverer deliverer(journal, told, *FConfig, stop);
    RunUnderLock({isManualRun, log, journal, deliverer}, stop);
}

void AutoUpload::RunUnderLock(Run run, const std::stop_token& stop)
{
    FRowDate = run.Journal.IsEmpty() ? QXString() : run.Journal.Entries().back().DataDate;
    FLeftFiles.clear();
    for (const Delivery& entry : run.Journal.Entries()) {
        FLeftFiles.push_back({entry.Key, entry.DataDate, entry.Type, entry.Put == PutState::OnServer});
    }
    // What an earlier run left goes first, and what of it waits again stops none of the day's own files.
    if (!run.Journal.IsEmpty()) {
        run.Deliveries.CompareWithBackEnd();
        run.Deliveries.FinishAll(SettleOrder::MarksFirst);
    }
    if (stop.stop_requested()) {
        return;
    }
    const Outcome outcome = DoUpload(*FConfig, run);
    LoggedDeliveries(run.Log).TellWaiting(run.Journal, run.Deliveries);
    FinishUpload(outcome, run);
}

AutoUpload::Outcome AutoUpload::DoUpload(const QXProperty& config, Run run)
{
    // The box that sends the user to report by hand is not for a day whose last files this run has just delivered.
    std::optional<DayRows> rows = QueryReportData(run.IsManual && !run.Deliveries.HasDelivered(), run.Log);
    if (!rows) {
        return FDataDate == ALREADY_REPORTED ? Outcome::NothingDue : Outcome::Failed;
    }
    const std::optional<HeldFiles> recorded = CheckFilesExist();
    if (!recorded) {
        run.Log.Failure("查询后台已生成的上报文件失败，本次未生成文件"_gbk);
        return Outcome::Failed;
    }
    // Files of the day that wait in the journal are its report as well as those that the back end holds.
    const HeldFiles held{.LargeExists = recorded->LargeExists || IsDayWaiting(run.Journal, DataType::LargePayments),
                         .TotalExists = recorded->TotalExists || IsDayWaiting(run.Journal, DataType::DailyTotals)};
    const bool hasNoPayments = rows->LargePayments.empty();
    const bool hasNoTotals = rows->DailyTotals.empty();
    const bool allBuilt = BuildMissingFiles(config, std::move(*rows), held, run);
    rows.reset();

    // A package without payments is sent on a day that has no file yet; otherwise it waits for the next transfer.
    const bool largeSettled = recorded->LargeExists || hasNoPayments;
    const bool totalSettled = recorded->TotalExists || hasNoTotals;
    if ((recorded->LargeExists && totalSettled) || (recorded->TotalExists && largeSettled)) {
        return allBuilt ? Outcome::NothingDue : Outcome::Failed;
    }
    run.Deliveries.FinishAll(SettleOrder::MarksFirst);
    return allBuilt && !IsDayWaiting(run.Journal) ? Outcome::Delivered : Outcome::Failed;
}

// A file that is delivered whole waits for nothing, though the journal may not yet have let it go: told that its day
// was not reported, a user would report it again by hand.
bool AutoUpload::IsDayWaiting(const DeliveryJournal& journal, std::optional<DataType> type) const
{
    return std::ranges::any_of(journal.Entries(), [&](const Delivery& entry) {
        return entry.DataDate == FDataDate && (!type || entry.Type == *type) && !entry.IsFinished();
    });
}

// Whether files of the day and type were waiting from an earlier run and this run finished them, rather than letting
// them go for a report made elsewhere.
bool AutoUpload::WasFinishedHere(DataType type, const Deliverer& deliveries) const
{
    const auto isPutHere = [&](const QXString& key) {
        return std::ranges::any_of(deliveries.Delivered(), [&](const Delivery& put) { return put.Key == key; });
    };
    return std::ranges::any_of(FLeftFiles, [&](const LeftFile& file) {
        return file.DataDate == FDataDate && file.Type == type && !deliveries.HasFailed(file.Key) &&
               (file.IsOnServer || isPutHere(file.Key));
    });
}

std::optional<AutoUpload::DayRows> AutoUpload::QueryReportData(bool isManualRun, const RunLog& log)
{
    if (!Synchronise(isManualRun, log)) {
        return std::nullopt;
    }
    const QXProperty day = {{row_key::DATA_DATE, FDataDate}};

    std::optional<QXPropertyVector> payments = Query(exchange::QUERY_PAYMENTS, day);
    if (!payments) {
        log.Error("查询大额支付数据失败"_gbk);
        return std::nullopt;
    }
    log.Message("查询大额支付数据成功"_gbk);
    RemoveExcludedByCodeOrName(*payments);

    std::optional<QXPropertyVector> totals = Query(exchange::QUERY_TOTALS, day);
    if (!totals) {
        log.Error("查询当日总额数据失败"_gbk);
        return std::nullopt;
    }
    log.Message("查询当日总额数据成功"_gbk);
    return DayRows{std::move(*payments), std::move(*totals)};
}

bool AutoUpload::Synchronise(bool isManualRun, const RunLog& log)
{
    const std::optional<QXPropertyVector> reply = Query(exchange::SYNCHRONISE, {{"GETTYP", AUTOMATIC_SYNCHRONISATION}});
    const QXString date = reply && !reply->empty() ? reply->front().GetValue(row_key::DATA_DATE) : QXString();
    if (DateDigits(date).empty()) {
        log.Error("结算数据同步失败"_gbk);
        return false;
    }
    FDataDate = date;
    if (FDataDate == ALREADY_REPORTED) {
        if (isManualRun) {
            ShowErrorMessage(GetMappedText("当日已执行过自动报送，如需执行请进行手动报送！"_gbk));
        }
        return false;
    }
    log.Message("结算数据同步成功"_gbk);
    return true;
}

// Nothing when the back end could not say: in doubt a file counts as held, since a missing report can be made up by
// hand and a doubled one cannot be taken back.
std::optional<AutoUpload::HeldFiles> AutoUpload::CheckFilesExist() const
{
    QXIniPlus request;
    request.SetProperty(exchange::FILES_HELD.Request, {});
    QXProperty counts;
    try {
        QXCom()
            .CommString(exchange::FILES_HELD.Code, std::move(request))
            .GetProperty(counts, exchange::FILES_HELD.Reply);
    } catch (const TException&) {
        FListener.ClearStatusText();
        return std::nullopt;
    }
    return HeldFiles{.LargeExists = counts.ValueView("LARFIL") != "0",
                     .TotalExists = counts.ValueView("TOTFIL") != "0"};
}

// A busy day's rows are let go as its sheet is made, once the package is built and the marks are taken, before they
// enter the journal and while the files go.
bool AutoUpload::BuildMissingFiles(const QXProperty& config, DayRows rows, HeldFiles held, Run run)
{
    using Package = RunBuilders::End (RunBuilders::*)(const QXPropertyVector&, RunLog&, std::vector<BuiltFile>&);
    using Sheet = RunBuilders::End (RunBuilders::*)(QXPropertyVector&&, RunLog&, std::vector<BuiltFile>&);
    RunBuilders builders(config, DateDigits(FDataDate));
    const std::string_view fileTypes = config.ValueView(config_key::FILE_TYPES);
    // A data type is sent whole or not at all: were one of its files sent alone, the back end would take it as done.
    // Only a package whose sheet cannot hold a value of its rows goes alone, since no run could build that sheet, and
    // the package is the authority's own form: the day counts as reported, and its row tells of the sheet.
    const auto build = [&](DataType type, bool exists, QXPropertyVector& typeRows, Package package, Sheet sheet) {
        if (exists) {
            run.Log.Remark(WasFinishedHere(type, run.Deliveries) ? "已补报该日等待中的文件"_gbk
                                                                 : "已生成文件，不自动补报"_gbk);
            return true;
        }
        std::vector<BuiltFile> files;
        if (fileTypes != FILE_TYPE_SHEET) {
            (builders.*package)(typeRows, run.Log, files);
        }
        // Only the values that the marks carry are kept while the sheet lets the rows go: the marks are made after
        // it, in the rows' space, so that the heap is never as large as rows and marks together.
        const QXStringVector marked = MarkedValues(type, typeRows);
        bool isSheetRefused = false;
        if (fileTypes != FILE_TYPE_PACKAGE) {
            isSheetRefused = (builders.*sheet)(std::move(typeRows), run.Log, files) == RunBuilders::End::Refused;
        }
        QXPropertyVector().swap(typeRows);
        const bool isWhole = files.size() == FilesPerType(fileTypes);
        const bool goesAlone = isSheetRefused && files.size() == 1;
        return (isWhole || goesAlone) && EnterReport(std::move(files), ReportedMarks(type, marked), run);
    };
    bool allBuilt = build(DataType::LargePayments, held.LargeExists, rows.LargePayments,
                          &RunBuilders::BuildLargePaymentXml, &RunBuilders::BuildLargePaymentExcel);
    if (!rows.DailyTotals.empty()) {
        allBuilt = build(DataType::DailyTotals, held.TotalExists, rows.DailyTotals, &RunBuilders::BuildDailyTotalXml,
                         &RunBuilders::BuildDailyTotalExcel) &&
                   allBuilt;
    }
    return allBuilt;
}

// The files of a data type enter the journal together: were one entered alone, it would be sent alone, and the back
// end would take the type as done.
bool AutoUpload::EnterReport(std::vector<BuiltFile> files, QXPropertyVector marks, Run run) const
{
    QXStringVector report;
    for (const BuiltFile& file : files) {
        for (const QXProperty& record : file.File.Records) {
            report.push_back(record.GetValue(file_key::ID));
        }
    }
    std::vector<Entering> entering;
    for (BuiltFile& file : files) {
        QXString key = file.File.Records.back().GetValue(file_key::ID);
        QXIniPlus requests;
        requests.SetSection(MARKS_SECTION, &file == &files.back() ? std::move(marks) : marks);
        requests.SetSection(RECORDS_SECTION, std::move(file.File.Records));
        entering.push_back({.Entry = {.Key = std::move(key),
                                      .Type = file.Type,
                                      .Format = file.Format,
                                      .Origin = ReportOrigin::Automatic,
                                      .DataDate = FDataDate,
                                      .Report = report},
                            .File = file.File,
                            .Requests = std::move(requests),
                            .TakesPackageText = file.TakesPackageText});
    }
    ReleaseFreedMemory(); // the type's rows and its sheet's cells
    if (!run.Journal.Enter(std::move(entering))) {
        run.Log.Failure("上报文件无法记入上报记录"_gbk);
        return false;
    }
    return true;
}

void AutoUpload::FinishUpload(Outcome outcome, Run run)
{
    // Files that an earlier run left and this one delivered make a row, even on a day that is reported already.
    const bool hasDelivered = run.Deliveries.HasDelivered();
    if (FDataDate != ALREADY_REPORTED) {
        FRowDate.clear();
    }
    // A file of the row's day that could not go here keeps that day from being reported.
    const bool isRowDayWaiting = std::ranges::any_of(run.Journal.Entries(), [&](const Delivery& entry) {
        return entry.DataDate == RowDate() && run.Deliveries.HasFailed(entry.Key);
    });
    const bool reported =
        (outcome == Outcome::Delivered || (outcome == Outcome::NothingDue && hasDelivered)) && !isRowDayWaiting;
    if (FDataDate != ALREADY_REPORTED || hasDelivered) {
        AddTaskRow(reported, run.Log);
    }
}

void AutoUpload::AddTaskRow(bool reported, const RunLog& log) const
{
    FListener.AddTaskRow(log.ErrorText(), GetMappedText(reported ? "已上报"_gbk : "未上报"_gbk));
}

} // namespace qx
