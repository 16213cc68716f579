// Shows the package text that the back end keeps of a report file. A busy day's package has a million lines, so its
// memo is a view that holds the text once and draws only what is in sight.
#pragma once

#include "components/edit/TQXTextView.h"
#include "report/dialogs/TextViewerForm.h"

namespace qx {

class TShowXMLFrm : public TextViewerForm {
    Q_OBJECT

public:
    explicit TShowXMLFrm(TComponent* owner) : TextViewerForm(owner, u"上报详细XML信息"), Memo1(AddMemo<TQXTextView>())
    {
        Memo1->WantTabs = true;
        // The arrows move through the text and select in it, instead of moving the focus as the user's settings
        // have them do in the other windows.
        KeyPreview = false;
    }

    TQXTextView* const Memo1;
};

} // namespace qx
