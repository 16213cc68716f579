#include "components/edit/TQXButton.h"
#include "components/edit/TQXTitle.h"
#include "components/shell/TShortCutFrm.h"
#include "platform/ui/graphics/Glyphs.h"

namespace qx {

TShortCutFrm::TShortCutFrm(TComponent* owner, TLanguageType language) : TForm(owner), FLanguage(language)
{
    SetCaption(Pooled("VZCOM39"));
    BorderStyle = bsDialog;
    BorderIcons = biSystemMenu | biMaximize;
    Position = poMainFormCenter;
    SetClientSize(705, 445);
    LayOutLists();
    LayOutButtons();
}

void TShortCutFrm::LayOutLists()
{
    Add<TQXTitle>("QXTitle1", this, {40, 16, 0, 0}, Pooled("VZCOM40"));
    FMenuTree = Add<TQXTreeView>("tvMenu", this, {16, 40, 305, 337});
    FMenuTree->SetIndent(19);
    FMenuTree->SetImages(Add<TImageList>("ImageList1"));
    FMenuTree->Images()->Add(DrawGlyph(GlyphKind::Document));
    FMenuTree->OnDblClick = [this] { AddSelectedEntry(); };

    Add<TQXTitle>("QXTitle2", this, {400, 16, 0, 0}, Pooled("VZCOM41"));
    FShortCutList = Add<TListView>("lvShortCut", this, {376, 40, 313, 337});
    FShortCutList->Columns().Add({}, 289);
    FShortCutList->SetShowColumnHeaders(false);
    FShortCutList->SetMultiSelect(true);
    FShortCutList->SetHideSelection(false);
    FShortCutList->OnKeyDown = [this](int& key, TShiftState) {
        if (key == VK_DELETE) {
            RemoveListItems(Rows::Selected);
        }
    };
}

void TShortCutFrm::LayOutButtons()
{
    const auto addArrow = [this](std::string_view name, int top, GlyphKind glyph, TNotifyEvent onClick) {
        auto* arrow = Add<TSpeedButton>(name, this, {337, top, 23, 22});
        arrow->SetFlat(true);
        arrow->SetGlyph(DrawGlyph(glyph));
        arrow->OnClick = std::move(onClick);
    };
    addArrow("sbtnLeft", 128, GlyphKind::Right, [this] { AddSelectedEntry(); });
    addArrow("sbtnDown", 200, GlyphKind::DropDown, [this] { MoveSelectedShortCut(1); });
    addArrow("sbtnUp", 272, GlyphKind::Up, [this] { MoveSelectedShortCut(-1); });

    const auto addButton = [this](std::string_view name, int left, std::string_view code) {
        return Add<TQXButton>(name, this, {left, 400, 75, 22}, Pooled(code));
    };
    addButton("btnClear", 359, "VZCOM42")->OnClick = [this] { RemoveListItems(Rows::All); };
    addButton("btnDelete", 440, "VZCOM43")->OnClick = [this] { RemoveListItems(Rows::Selected); };
    addButton("btnOk", 536, "VZCOM44")->OnClick = [this] { Save(); };
    addButton("btnExit", 616, "VZCOM45")->ModalResult = mrCancel;
}

} // namespace qx
