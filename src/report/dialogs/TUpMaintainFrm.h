// Sets whether large payments are to be reported.
#pragma once

#include "report/dialogs/RowMaintenanceForm.h"

namespace qx {

class TUpMaintainFrm : public RowMaintenanceForm {
    Q_OBJECT

public:
    explicit TUpMaintainFrm(TComponent* owner, QXPropertyVector rows = {})
        : RowMaintenanceForm(owner, REPORT_OR_NOT, std::move(rows))
    {
    }

protected:
    bool SendCode(const QXString& code) const override;
};

} // namespace qx
