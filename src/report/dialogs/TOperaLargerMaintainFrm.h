// Sets the operation type of large payments.
#pragma once

#include "report/dialogs/RowMaintenanceForm.h"

namespace qx {

class TOperaLargerMaintainFrm : public RowMaintenanceForm {
    Q_OBJECT

public:
    explicit TOperaLargerMaintainFrm(TComponent* owner, QXPropertyVector rows = {})
        : RowMaintenanceForm(owner, OPERATION, std::move(rows))
    {
    }

protected:
    bool SendCode(const QXString& code) const override;
};

} // namespace qx
