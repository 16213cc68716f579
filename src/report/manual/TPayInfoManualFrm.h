// Reports one day's large payments by hand. Checked payments can be looked into, given an operation type or excluded.
#pragma once

#include "report/manual/ManualReportForm.h"

namespace qx {

class TPayInfoManualFrm : public ManualReportForm {
    Q_OBJECT

public:
    explicit TPayInfoManualFrm(TComponent* owner);

protected:
    void InitControls() override;
    void SetButtonsEnabled(bool enabled) override;
    void btOperaMtClick() override;
    void btUploadXMLClick() override { Upload(BuildLargePaymentXml); }
    void btUploadExcelClick() override { Upload(BuildLargePaymentExcel); }

private:
    static bool BuildLargePaymentXml(ManualUpload& upload) { return upload.BuildFile(ReportFormat::Package); }
    static bool BuildLargePaymentExcel(ManualUpload& upload) { return upload.BuildFile(ReportFormat::Sheet); }

    void btnNotUploadClick();
    void btShowDetail();

    TQXLabeledComboBox* FSourceFilter;
    TQXLabeledComboBox* FReportOrNotFilter;
    TQXBitBtn* FExcludeButton;
};

} // namespace qx
