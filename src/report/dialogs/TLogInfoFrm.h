// Shows one line of the automatic report's log in full.
#pragma once

#include "report/dialogs/TextViewerForm.h"

namespace qx {

class TLogInfoFrm : public TextViewerForm {
    Q_OBJECT

public:
    explicit TLogInfoFrm(TComponent* owner) : TextViewerForm(owner, u"日志详细信息") {}
};

} // namespace qx
