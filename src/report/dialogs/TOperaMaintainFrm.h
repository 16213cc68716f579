// Sets the operation type of one day's totals: those of the first row.
#pragma once

#include "report/dialogs/RowMaintenanceForm.h"

namespace qx {

class TOperaMaintainFrm : public RowMaintenanceForm {
    Q_OBJECT

public:
    explicit TOperaMaintainFrm(TComponent* owner, QXPropertyVector rows = {})
        : RowMaintenanceForm(owner, OPERATION, std::move(rows))
    {
    }

protected:
    bool SendCode(const QXString& code) const override;
};

} // namespace qx
