// The four report files of one automatic run. Each builder logs its outcome, and either adds its file to the waiting
// ones or leaves its failure in the run's error text.
#pragma once

#include "platform/system/CodePage.h"
#include "report/auto/run/RunLog.h"
#include "report/auto/run/WaitingFiles.h"

namespace qx {

class RunBuilders {
public:
    // The date is "yyyymmdd".
    RunBuilders(const QXProperty& config, QXString dataDate, RunLog& log, WaitingFiles& files);

    void BuildLargePaymentXml(const SharedRows& rows);
    void BuildLargePaymentExcel(const SharedRows& rows);
    void BuildDailyTotalXml(const SharedRows& rows);
    void BuildDailyTotalExcel(const SharedRows& rows);

    bool HasFailed() const { return FHasFailed; }

private:
    // In GBK.
    struct Texts {
        QXString Built;
        QXString NotWritten;
        QXString NoDirectory = "获取系统暂存路径失败"_gbk;
    };

    void Build(DataType type, ReportFormat format, const SharedRows& rows, const Texts& texts);
    void LogExportProblem(ExportProblem problem) const;

    const QXProperty& FConfig;
    QXString FDataDate;
    RunLog& FLog;
    WaitingFiles& FFiles;
    QXStringVector FRecordIds;
    bool FHasFailed = false;
};

} // namespace qx
