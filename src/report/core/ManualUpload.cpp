#include "report/core/ManualUpload.h"

#include "common/Messages.h"
#include "host/UUIDGenerate.h"
#include "platform/system/CodePage.h"
#include "report/core/ExcludedRows.h"
#include "report/core/ReportConfig.h"
#include "report/core/ReportRequests.h"
#include "report/core/Transfer.h"
#include "types/TException.h"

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

bool ManualUpload::TakeRows(QXPropertyVector listedRows)
{
    FUploadRows = std::move(listedRows);
    RemoveExcludedByName(FUploadRows);
    return FType == DataType::LargePayments || !FUploadRows.empty();
}

bool ManualUpload::BuildFile(ReportFormat format)
{
    FFile = {};
    if (!LoadConfig()) {
        return false;
    }
    if (FPackageId.empty()) {
        RenewPackageId();
    }
    ReportBuilder builder({FType, ReportOrigin::Manual, FConfig, FDataDate, FPackageId}, FRecordUuids);
    BuildResult result = format == ReportFormat::Package ? builder.WritePackage(FUploadRows)
                                                         : builder.WriteSheet(FUploadRows, ShowExportProblem);
    if (const auto* failure = std::get_if<BuildFailure>(&result)) {
        ShowBuildFailure(*failure, format);
        return false;
    }
    FFile = std::get<ReportFile>(std::move(result));
    return true;
}

void ManualUpload::Send() const
{
    if (!FtpSendFile()) {
        return;
    }
    StoreReportFiles();
    if (FType == DataType::LargePayments) {
        SetLargePaymentUploadFlag();
    } else {
        SetDailyTotalUploadFlag();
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

bool ManualUpload::FtpSendFile() const
{
    // The session ends before a box can keep it waiting.
    const FtpResult result = [this] {
        FtpSession session;
        const FtpResult opened = session.Open(ReportSite(FConfig));
        return opened == FtpResult::Ok ? PutReportFile(session, FFile) : opened;
    }();
    if (result != FtpResult::Ok) {
        ShowErrorMessage(GetMappedText(TransferFailureText(result)));
    }
    return result == FtpResult::Ok;
}

void ManualUpload::StoreReportFiles() const
{
    if (!StoreFileRecords(FFile.Records)) {
        ShowErrorMessage(GetMappedText("上报文件发送后台失败！"_gbk));
    }
}

void ManualUpload::SetLargePaymentUploadFlag() const
{
    if (!MarkLargePaymentsReported(FUploadRows)) {
        ShowErrorMessage(REQUEST_FAILED);
    }
}

void ManualUpload::SetDailyTotalUploadFlag() const
{
    try {
        MarkDailyTotalsReported(FUploadRows);
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
    }
}

} // namespace qx
