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
};

} // namespace qx
