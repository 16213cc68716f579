#include "report/dialogs/TextViewerForm.h"

#include "report/dialogs/FormParts.h"

namespace qx {

TextViewerForm::TextViewerForm(TComponent* owner, const char16_t* caption)
    : TTemplateFrm(owner), Memo1(Add<TQXMemo>("Memo1", this, {17, 14, 713, 417}))
{
    SetCaption(caption);
    SetClientSize(748, 494);
    Memo1->SetScrollBars(ssVertical);
    AddGlyphButton(*this, "btnExit", {640, 440, 90, 24}, u"退出[&X]", GlyphKind::Cancel)->ModalResult = mrAbort;
}

} // namespace qx
