// Shows one line of the automatic report's log in full, wrapped to the memo's width.
#pragma once

#include "components/edit/TQXMemo.h"
#include "report/dialogs/TextViewerForm.h"

namespace qx {

class TLogInfoFrm : public TextViewerForm {
    Q_OBJECT

public:
    explicit TLogInfoFrm(TComponent* owner) : TextViewerForm(owner, u"日志详细信息"), Memo1(AddMemo<TQXMemo>()) {}

    TQXMemo* const Memo1;
};

} // namespace qx
