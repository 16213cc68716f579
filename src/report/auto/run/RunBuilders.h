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
    RunBuilders(const QXProperty& config, QXString dataDate);

    void BuildLargePaymentXml(const SharedRows& rows, RunLog& log, WaitingFiles& files);
    void BuildLargePaymentExcel(const SharedRows& rows, RunLog& log, WaitingFiles& files);
    void BuildDailyTotalXml(const SharedRows& rows, RunLog& log, WaitingFiles& files);
    void BuildDailyTotalExcel(const SharedRows& rows, RunLog& log, WaitingFiles& files);

    bool HasFailed() const { return FHasFailed; }

private:
    // In GBK.
    struct Texts {
        QXString Built;
        QXString NotWritten;
        QXString NoDirectory = "获取系统暂存路径失败"_gbk;
    };

    void Build(DataType type, ReportFormat format, const SharedRows& rows, RunLog& log, WaitingFiles& files,
               const Texts& texts);

    const QXProperty& FConfig;
    QXString FDataDate;
    QXString FPackageId; // of the last file; each has its own
    QXStringVector FRecordIds;
    bool FHasFailed = false;
};

} // namespace qx
