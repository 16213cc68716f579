// Shows the package text that the back end keeps of a report file.
#pragma once

#include "report/dialogs/TextViewerForm.h"

namespace qx {

class TShowXMLFrm : public TextViewerForm {
    Q_OBJECT

public:
    explicit TShowXMLFrm(TComponent* owner) : TextViewerForm(owner, u"上报详细XML信息") { Memo1->WantTabs = true; }
};

} // namespace qx
