#include "report/auto/run/RunBuilders.h"

#include "host/UUIDGenerate.h"

namespace qx {

RunBuilders::RunBuilders(const QXProperty& config, QXString dataDate, RunLog& log, WaitingFiles& files)
    : FConfig(config), FDataDate(std::move(dataDate)), FLog(log), FFiles(files)
{
}

void RunBuilders::BuildLargePaymentXml(const SharedRows& rows)
{
    Build(DataType::LargePayments, ReportFormat::Package, rows,
          {"大额支付数据XML文件生成成功"_gbk, "大额支付数据XML文件生成失败"_gbk});
}

void RunBuilders::BuildLargePaymentExcel(const SharedRows& rows)
{
    Build(DataType::LargePayments, ReportFormat::Sheet, rows,
          {"大额支付数据Excel文件生成成功"_gbk, "大额支付数据Excel文件生成失败"_gbk, "取系统暂存路径失败！"_gbk});
}

void RunBuilders::BuildDailyTotalXml(const SharedRows& rows)
{
    Build(DataType::DailyTotals, ReportFormat::Package, rows,
          {"当日总额XML文件生成成功"_gbk, "当日总额XML文件生成失败"_gbk});
}

void RunBuilders::BuildDailyTotalExcel(const SharedRows& rows)
{
    Build(DataType::DailyTotals, ReportFormat::Sheet, rows,
          {"当日总额Excel文件生成成功"_gbk, "当日总额Excel文件生成失败"_gbk});
}

void RunBuilders::Build(DataType type, ReportFormat format, const SharedRows& rows, const Texts& texts)
{
    // Every file has a package identifier of its own.
    ReportBuilder builder({type, ReportOrigin::Automatic, FConfig, FDataDate, UUIDGenerate::Generate()}, FRecordIds);
    BuildResult result = format == ReportFormat::Package
                             ? builder.WritePackage(*rows)
                             : builder.WriteSheet(*rows, [this](ExportProblem problem) { LogExportProblem(problem); });
    if (const auto* failure = std::get_if<BuildFailure>(&result)) {
        FHasFailed = true;
        FLog.Failure(*failure == BuildFailure::NoDirectory ? texts.NoDirectory : texts.NotWritten);
        return;
    }
    FFiles.Add({type, format, FDataDate, rows, std::get<ReportFile>(std::move(result))});
    FLog.Message(texts.Built);
}

void RunBuilders::LogExportProblem(ExportProblem problem) const
{
    FLog.Error(problem == ExportProblem::UnknownParameter ? "参数不匹配"_gbk : "删除文件失败，请手动确认覆盖"_gbk);
}

} // namespace qx
