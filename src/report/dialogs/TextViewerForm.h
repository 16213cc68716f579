// A modal dialog that shows one long text. The caller adds it to Memo1; what the user types there is never read.
#pragma once

#include "components/edit/TQXMemo.h"
#include "forms/base/TTemplateFrm.h"

namespace qx {

class TextViewerForm : public TTemplateFrm {
public:
    TQXMemo* const Memo1;

protected:
    TextViewerForm(TComponent* owner, const char16_t* caption);
};

} // namespace qx
