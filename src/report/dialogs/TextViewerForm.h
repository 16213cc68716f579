// A modal dialog that shows one long text. The caller adds it to Memo1, which each viewer places with AddMemo.
#pragma once

#include "forms/base/TTemplateFrm.h"
#include "platform/ui/controls/Edit.h"

namespace qx {

class TextViewerForm : public TTemplateFrm {
protected:
    TextViewerForm(TComponent* owner, const char16_t* caption);

    // The memo comes first in the tab order, so that it has the keys when the dialog opens.
    template <typename Memo>
    Memo* AddMemo()
    {
        auto* memo = Add<Memo>("Memo1", this, MEMO_BOUNDS);
        memo->SetScrollBars(ssVertical);
        memo->SetTabOrder(0);
        return memo;
    }

private:
    static constexpr QRect MEMO_BOUNDS{17, 14, 713, 417};
};

} // namespace qx
