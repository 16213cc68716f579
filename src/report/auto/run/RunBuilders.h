// The four report files of one automatic run. Each builder logs its outcome, and either adds its file to the built
// ones or leaves its failure in the run's error text, also when memory or a thread was lacking: the run goes on with
// the other data type.
#pragma once

#include "platform/system/CodePage.h"
#include "report/auto/run/RunLog.h"
#include "report/core/ReportBuilder.h"

#include <functional>

namespace qx {

struct BuiltFile {
    DataType Type;
    ReportFormat Format;
    ReportFile File;
    bool TakesPackageText = false; // a sheet whose record takes the text of the package built before it
};

class RunBuilders {
public:
    // The date is "yyyymmdd".
    RunBuilders(const QXProperty& config, QXString dataDate);

    // How a build ended. A sheet that cannot hold a value of its rows is refused: no run could build it.
    enum class End { Built, Failed, Refused };

    // A sheet's record is left to take the package text of the same type's package among the files, when there is one.
    // A sheet takes its rows and leaves them empty, since a busy day's rows and its sheet do not both fit.
    End BuildLargePaymentXml(const QXPropertyVector& rows, RunLog& log, std::vector<BuiltFile>& files);
    End BuildLargePaymentExcel(QXPropertyVector&& rows, RunLog& log, std::vector<BuiltFile>& files);
    End BuildDailyTotalXml(const QXPropertyVector& rows, RunLog& log, std::vector<BuiltFile>& files);
    End BuildDailyTotalExcel(QXPropertyVector&& rows, RunLog& log, std::vector<BuiltFile>& files);

    bool HasFailed() const { return FHasFailed; }

private:
    // In GBK.
    struct Texts {
        QXString Built;
        QXString NoDirectory = "获取系统暂存路径失败"_gbk;
    };

    using Write = std::function<BuildResult(ReportBuilder&, const ExportProblemHandler&, ReportBuilder::SheetText)>;

    static Write Package(const QXPropertyVector& rows);
    static Write Sheet(QXPropertyVector& rows);
    End Build(DataType type, ReportFormat format, const Write& write, RunLog& log, std::vector<BuiltFile>& files,
              const Texts& texts);

    const QXProperty& FConfig;
    QXString FDataDate;
    QXString FPackageId; // of the last file; each has its own
    QXStringVector FRecordIds;
    bool FHasFailed = false;
};

} // namespace qx
