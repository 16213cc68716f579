#include "report/auto/run/AutoUpload.h"

#include "common/Messages.h"
#include "host/Services.h"
#include "host/comm/Requests.h"
#include "host/comm/TQXCom.h"
#include "report/auto/run/RunBuilders.h"
#include "report/core/ExcludedRows.h"
#include "report/core/ReportConfig.h"
#include "report/core/ReportRequests.h"
#include "report/core/Transfer.h"
#include "types/TException.h"

namespace qx {
namespace {

// The data date with which the back end says that today's automatic report has been made.
constexpr std::string_view ALREADY_REPORTED = "1990-01-10";

// With this the back end chooses the data date itself.
constexpr char AUTOMATIC_SYNCHRONISATION[] = "01";

// The records of the reply's section "<function>Z" for one record in "<function>X". A failure has been shown.
std::optional<QXPropertyVector> Query(const QXString& function, QXProperty filter)
{
    QXIniPlus request;
    request.SetProperty(function + 'X', std::move(filter));
    QXIniPlus reply;
    if (!SendRequestEx(function, std::move(request), reply)) {
        return std::nullopt;
    }
    return std::move(reply[function + 'Z']);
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

void SetLargePaymentUploadFlag(const QXPropertyVector& rows, RunLog& log)
{
    if (!MarkLargePaymentsReported(rows)) {
        log.Failure("修改大额数据上报状态失败"_gbk);
    }
}

void SetDailyTotalUploadFlag(const QXPropertyVector& rows, RunLog& log)
{
    try {
        MarkDailyTotalsReported(rows);
    } catch (const TException&) {
        log.Failure("修改总额数据上报状态失败"_gbk);
    }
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

void AutoUpload::RunUpload(bool isManualRun)
{
    if (!FConfig) {
        return;
    }
    RunLog log(FListener);
    // Until it has these records the back end takes their day as unreported, and the run would report it again.
    if (!FFileRecords.empty() && !StoreReportFiles(log)) {
        AddTaskRow(false, log);
        return;
    }
    FinishUpload(DoUpload(*FConfig, isManualRun, log), log);
}

AutoUpload::Outcome AutoUpload::DoUpload(const QXProperty& config, bool isManualRun, RunLog& log)
{
    const std::optional<DayRows> rows = QueryReportData(isManualRun, log);
    if (!rows) {
        return Outcome::Stopped;
    }
    const HeldFiles held = CheckFilesExist();
    const bool allBuilt = BuildMissingFiles(config, *rows, held, log);

    // A package without payments is sent on a day that has no file yet; otherwise it waits for the next transfer.
    const bool largeSettled = held.LargeExists || rows->LargePayments->empty();
    const bool totalSettled = held.TotalExists || rows->DailyTotals->empty();
    if ((held.LargeExists && totalSettled) || (held.TotalExists && largeSettled)) {
        return Outcome::Stopped;
    }

    std::vector<WaitingFile> delivered;
    const Outcome outcome = TransferReportFiles(config, delivered, log);
    for (const WaitingFile& file : delivered) {
        (file.Type == DataType::LargePayments ? SetLargePaymentUploadFlag : SetDailyTotalUploadFlag)(*file.Rows, log);
    }
    return outcome == Outcome::Delivered && !allBuilt ? Outcome::PartlyDelivered : outcome;
}

std::optional<AutoUpload::DayRows> AutoUpload::QueryReportData(bool isManualRun, const RunLog& log)
{
    if (!Synchronise(isManualRun, log)) {
        return std::nullopt;
    }
    const QXProperty day = {{row_key::DATA_DATE, FDataDate}};

    std::optional<QXPropertyVector> payments = Query("JRPAYQRY", day);
    if (!payments) {
        log.Error("查询大额支付数据失败"_gbk);
        return std::nullopt;
    }
    log.Message("查询大额支付数据成功"_gbk);
    RemoveExcludedByCodeOrName(*payments);

    std::optional<QXPropertyVector> totals = Query("JRTOTQRY", day);
    if (!totals) {
        log.Error("查询当日总额数据失败"_gbk);
        return std::nullopt;
    }
    log.Message("查询当日总额数据成功"_gbk);
    return DayRows{std::make_shared<const QXPropertyVector>(std::move(*payments)),
                   std::make_shared<const QXPropertyVector>(std::move(*totals))};
}

bool AutoUpload::Synchronise(bool isManualRun, const RunLog& log)
{
    const std::optional<QXPropertyVector> reply = Query("JRACCGET", {{"GETTYP", AUTOMATIC_SYNCHRONISATION}});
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

// In doubt a file counts as held: a missing report can be made up by hand, a doubled one cannot be taken back.
AutoUpload::HeldFiles AutoUpload::CheckFilesExist() const
{
    QXIniPlus request;
    request.SetProperty("JRFEXISTX", {});
    QXProperty counts;
    try {
        QXCom().CommString("JRFEXIST", std::move(request)).GetProperty(counts, "JRFEXISTZ");
    } catch (const TException&) {
        FListener.ClearStatusText();
    }
    return {.LargeExists = counts.ValueView("LARFIL") != "0", .TotalExists = counts.ValueView("TOTFIL") != "0"};
}

bool AutoUpload::BuildMissingFiles(const QXProperty& config, const DayRows& rows, HeldFiles held, RunLog& log)
{
    using Builder = void (RunBuilders::*)(const SharedRows&, RunLog&, WaitingFiles&);
    RunBuilders builders(config, DateDigits(FDataDate));
    const std::string_view fileTypes = config.ValueView(config_key::FILE_TYPES);
    const auto build = [&](bool exists, const SharedRows& typeRows, Builder package, Builder sheet) {
        if (exists) {
            log.Remark("已生成文件，不自动补报"_gbk);
            return;
        }
        if (fileTypes != FILE_TYPE_SHEET) {
            (builders.*package)(typeRows, log, FWaitingFiles);
        }
        if (fileTypes != FILE_TYPE_PACKAGE) {
            (builders.*sheet)(typeRows, log, FWaitingFiles);
        }
    };
    build(held.LargeExists, rows.LargePayments, &RunBuilders::BuildLargePaymentXml,
          &RunBuilders::BuildLargePaymentExcel);
    if (!rows.DailyTotals->empty()) {
        build(held.TotalExists, rows.DailyTotals, &RunBuilders::BuildDailyTotalXml, &RunBuilders::BuildDailyTotalExcel);
    }
    return !builders.HasFailed();
}

// A file whose put fails is not kept: the next run builds its data type anew if the back end holds no file of it.
AutoUpload::Outcome AutoUpload::TransferReportFiles(const QXProperty& config, std::vector<WaitingFile>& delivered,
                                                    RunLog& log)
{
    FtpSession session;
    if (const FtpResult opened = session.Open(ReportSite(config)); opened != FtpResult::Ok) {
        log.Failure(TransferFailureText(opened));
        return Outcome::Stopped;
    }
    Outcome outcome = Outcome::Delivered;
    for (WaitingFile& waiting : FWaitingFiles.TakeAll()) {
        if (const FtpResult put = PutReportFile(session, waiting.File); put != FtpResult::Ok) {
            log.Failure(TransferFailureText(put));
            outcome = Outcome::PartlyDelivered;
            continue;
        }
        FFileRecords.Append(std::move(waiting.File.Records));
        log.FileDelivered(waiting.File.Name);
        delivered.push_back(std::move(waiting));
    }
    return outcome;
}

void AutoUpload::FinishUpload(Outcome outcome, RunLog& log)
{
    if (outcome != Outcome::Stopped) {
        StoreReportFiles(log);
    }
    if (FDataDate != ALREADY_REPORTED) {
        AddTaskRow(outcome == Outcome::Delivered, log);
    }
}

bool AutoUpload::StoreReportFiles(RunLog& log)
{
    log.Message("上报文件发送至后台存储"_gbk);
    if (!StoreFileRecords(FFileRecords)) {
        log.Failure("上报文件发送至后台存储失败"_gbk);
        return false;
    }
    FFileRecords.clear();
    return true;
}

void AutoUpload::AddTaskRow(bool reported, const RunLog& log) const
{
    FListener.AddTaskRow(log.ErrorText(), GetMappedText(reported ? "已上报"_gbk : "未上报"_gbk));
}

} // namespace qx
