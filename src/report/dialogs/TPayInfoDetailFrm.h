// A modal dialog that lists the transactions behind one large payment: that of the first row.
#pragma once

#include "components/list/TQXPanelList.h"
#include "forms/base/TTemplateFrm.h"

namespace qx {

class TPayInfoDetailFrm : public TTemplateFrm {
    Q_OBJECT

public:
    explicit TPayInfoDetailFrm(TComponent* owner, const QXPropertyVector& rows = {});

protected:
    void InitForm() override;

private:
    const QXString FPaymentNumber;
    TQXPanelList* FResultList;
};

} // namespace qx
