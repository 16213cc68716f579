/*
 * Builds report files along one common path: the public methods choose data type, format, texts
 * and a writer, and Build runs the writer and turns its result into either an added file or an
 * error text. The list of files is input as well as output, since Build looks there for a package
 * of the same type. A package therefore has to be built before its sheet if the sheet's record is
 * to take the package text.
 */
#include "report/auto/run/RunBuilders.h"

#include "host/UUIDGenerate.h"
#include "report/core/ReportKeys.h"
#include "report/core/TaskFailure.h"

#include <algorithm>

namespace qx {

// The configuration is kept by reference and must outlive this object; the date is its own.
RunBuilders::RunBuilders(const QXProperty& config, QXString dataDate) : FConfig(config), FDataDate(std::move(dataDate))
{
}

RunBuilders::End RunBuilders::BuildLargePaymentXml(const QXPropertyVector& rows, RunLog& log,
                                                   std::vector<BuiltFile>& files)
{
    return Build(DataType::LargePayments, ReportFormat::Package, Package(rows), log, files,
                 {"大额支付数据XML文件生成成功"_gbk});
}

RunBuilders::End RunBuilders::BuildLargePaymentExcel(QXPropertyVector&& rows, RunLog& log,
                                                     std::vector<BuiltFile>& files)
{
    // The rows are still intact when Sheet returns: they are moved only when Build calls the
    // writer. The second text replaces the default one for a missing directory.
    return Build(DataType::LargePayments, ReportFormat::Sheet, Sheet(rows), log, files,
                 {"大额支付数据Excel文件生成成功"_gbk, "取系统暂存路径失败！"_gbk});
}

RunBuilders::End RunBuilders::BuildDailyTotalXml(const QXPropertyVector& rows, RunLog& log,
                                                 std::vector<BuiltFile>& files)
{
    return Build(DataType::DailyTotals, ReportFormat::Package, Package(rows), log, files,
                 {"当日总额XML文件生成成功"_gbk});
}

RunBuilders::End RunBuilders::BuildDailyTotalExcel(QXPropertyVector&& rows, RunLog& log, std::vector<BuiltFile>& files)
{
    return Build(DataType::DailyTotals, ReportFormat::Sheet, Sheet(rows), log, files,
                 {"当日总额Excel文件生成成功"_gbk});
}

RunBuilders::Write RunBuilders::Package(const QXPropertyVector& rows)
{
    // The writer holds a reference to the caller's rows, which is enough because Build calls it
    // before it returns.
    return [&rows](ReportBuilder& builder, const ExportProblemHandler&, ReportBuilder::SheetText) {
        return builder.WritePackage(rows);
    };
}

RunBuilders::Write RunBuilders::Sheet(QXPropertyVector& rows)
{
    // Good for one call only, since that call moves the rows away.
    return [&rows](ReportBuilder& builder, const ExportProblemHandler& onProblem, ReportBuilder::SheetText text) {
        return builder.WriteSheet(std::move(rows), onProblem, text);
    };
}

RunBuilders::End RunBuilders::Build(DataType type, ReportFormat format, const Write& write, RunLog& log,
                                    std::vector<BuiltFile>& files, const Texts& texts)
{
    FPackageId = UUIDGenerate::Generate();
    ReportBuilder builder({type, ReportOrigin::Automatic, FConfig, FDataDate, FPackageId}, FRecordIds);
    const auto logProblem = [&log](ExportProblem problem) {
        log.Error(problem == ExportProblem::UnknownParameter ? "参数不匹配"_gbk : "删除文件失败，请手动确认覆盖"_gbk);
    };
    // With a LargePayments package in the list, a LargePayments sheet gets OfPackage and is
    // flagged so, while a DailyTotals sheet gets Made.
    const bool hasPackage = std::ranges::any_of(
        files, [type](const BuiltFile& built) { return built.Type == type && built.Format == ReportFormat::Package; });
    const bool takesPackageText = format == ReportFormat::Sheet && hasPackage;
    BuildResult result = BuildFailure::NotWritten;
    try {
        result = write(builder, logProblem,
                       takesPackageText ? ReportBuilder::SheetText::OfPackage : ReportBuilder::SheetText::Made);
    } catch (...) {
        // An exception of the writer ends here, so that it costs this one file and the caller can
        // go on with the next.
        FHasFailed = true;
        log.FailureText(WithReason(NotBuiltText(type, format), CurrentFailureReason()));
        return End::Failed;
    }
    if (const auto* tooLong = std::get_if<TooLongValue>(&result)) {
        // HasFailed does not tell a refused file from a failed one; only the returned value does.
        FHasFailed = true;
        log.FailureText(WithReason(NotBuiltText(type, format), DescribeTooLongValue(*tooLong)));
        return End::Refused;
    }
    if (const auto* failure = std::get_if<BuildFailure>(&result)) {
        FHasFailed = true;
        if (*failure == BuildFailure::NoDirectory) {
            log.Failure(texts.NoDirectory);
        } else {
            log.Failure(NotBuiltText(type, format));
        }
        return End::Failed;
    }
    // Both kinds of failure have returned by now, so what is left to move out is the file.
    files.push_back({type, format, std::get<ReportFile>(std::move(result)), takesPackageText});
    log.Message(texts.Built);
    return End::Built;
}

} // namespace qx
