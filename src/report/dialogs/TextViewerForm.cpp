/*
 * Sets up the frame that the viewers share: caption, client size and an exit button that gives
 * mrAbort.
 */
#include "report/dialogs/TextViewerForm.h"

#include "report/dialogs/FormParts.h"

namespace qx {

TextViewerForm::TextViewerForm(TComponent* owner, const char16_t* caption) : TTemplateFrm(owner)
{
    SetCaption(caption);
    SetClientSize(748, 494);
    AddGlyphButton(*this, "btnExit", {640, 440, 90, 24}, u"退出[&X]", GlyphKind::Cancel)->ModalResult = mrAbort;
}

} // namespace qx
