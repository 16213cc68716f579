#include "components/shell/TQXShortCutView.h"

#include "components/shell/TShortCutFrm.h"

namespace qx {

void TQXShortCutView::EditShortCuts()
{
    const auto editor = CreateForm<TShortCutFrm>(this, Language());
    editor->SetShortCutView(this);
    editor->ShowModal();
}

} // namespace qx
