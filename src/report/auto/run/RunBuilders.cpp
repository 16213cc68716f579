#include "report/auto/run/RunBuilders.h"

#include "host/UUIDGenerate.h"

namespace qx {

RunBuilders::RunBuilders(const QXProperty& config, QXString dataDate) : FConfig(config), FDataDate(std::move(dataDate))
{
}

void RunBuilders::BuildLargePaymentXml(const SharedRows& rows, RunLog& log, std::vector<BuiltFile>& files)
{
    Build(DataType::LargePayments, ReportFormat::Package, rows, log, files,
          {"大额支付数据XML文件生成成功"_gbk, "大额支付数据XML文件生成失败"_gbk});
}

void RunBuilders::BuildLargePaymentExcel(const SharedRows& rows, RunLog& log, std::vector<BuiltFile>& files)
{
    Build(DataType::LargePayments, ReportFormat::Sheet, rows, log, files,
          {"大额支付数据Excel文件生成成功"_gbk, "大额支付数据Excel文件生成失败"_gbk, "取系统暂存路径失败！"_gbk});
}

void RunBuilders::BuildDailyTotalXml(const SharedRows& rows, RunLog& log, std::vector<BuiltFile>& files)
{
    Build(DataType::DailyTotals, ReportFormat::Package, rows, log, files,
          {"当日总额XML文件生成成功"_gbk, "当日总额XML文件生成失败"_gbk});
}

void RunBuilders::BuildDailyTotalExcel(const SharedRows& rows, RunLog& log, std::vector<BuiltFile>& files)
{
    Build(DataType::DailyTotals, ReportFormat::Sheet, rows, log, files,
          {"当日总额Excel文件生成成功"_gbk, "当日总额Excel文件生成失败"_gbk});
}

void RunBuilders::Build(DataType type, ReportFormat format, const SharedRows& rows, RunLog& log,
                        std::vector<BuiltFile>& files, const Texts& texts)
{
    FPackageId = UUIDGenerate::Generate();
    ReportBuilder builder({type, ReportOrigin::Automatic, FConfig, FDataDate, FPackageId}, FRecordIds);
    const auto logProblem = [&log](ExportProblem problem) {
        log.Error(problem == ExportProblem::UnknownParameter ? "参数不匹配"_gbk : "删除文件失败，请手动确认覆盖"_gbk);
    };
    BuildResult result =
        format == ReportFormat::Package ? builder.WritePackage(*rows) : builder.WriteSheet(*rows, logProblem);
    if (const auto* failure = std::get_if<BuildFailure>(&result)) {
        FHasFailed = true;
        log.Failure(*failure == BuildFailure::NoDirectory ? texts.NoDirectory : texts.NotWritten);
        return;
    }
    files.push_back({type, format, rows, std::get<ReportFile>(std::move(result))});
    log.Message(texts.Built);
}

} // namespace qx
