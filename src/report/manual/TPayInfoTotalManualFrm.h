// Reports one day's payment totals by hand.
#pragma once

#include "report/manual/ManualReportForm.h"

namespace qx {

class TPayInfoTotalManualFrm : public ManualReportForm {
    Q_OBJECT

public:
    explicit TPayInfoTotalManualFrm(TComponent* owner);

protected:
    void btOperaMtClick() override;
    // Both uploads pass a static builder to the base class's Upload. They differ only in the
    // format given to BuildFile: Package here, Sheet for Excel.
    void btUploadXMLClick() override { Upload(BuildDailyTotalXml); }
    void btUploadExcelClick() override { Upload(BuildDailyTotalExcel); }

private:
    static bool BuildDailyTotalXml(ManualUpload& upload) { return upload.BuildFile(ReportFormat::Package); }
    static bool BuildDailyTotalExcel(ManualUpload& upload) { return upload.BuildFile(ReportFormat::Sheet); }
};

} // namespace qx
