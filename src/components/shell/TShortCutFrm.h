// The dialog in which a user picks the start-menu entries that get shortcuts and puts them in order. Nothing is saved
// before it is confirmed.
#pragma once

#include "components/list/TQXTreeView.h"
#include "components/shell/TCustomQXShortCutView.h"
#include "platform/ui/model/Form.h"

namespace qx {

class TShortCutFrm : public TForm {
    Q_OBJECT

public:
    TShortCutFrm(TComponent* owner, TLanguageType language);

    // Before the dialog is shown.
    void SetShortCutView(TCustomQXShortCutView* view) { FView = view; }

protected:
    void DoShow() override;

private:
    enum class Rows { Selected, All };

    void LayOutLists();
    void LayOutButtons();
    QString Pooled(std::string_view code) const;

    void FillMenuTree();
    void AddMenuBranch(const TMenuItem& parent, TQXTreeNode* parentNode);
    void FillShortCutList();

    void AddSelectedEntry();
    bool IsShortCutListed(const TQXTreeNode& node) const;
    void RemoveListItems(Rows rows);
    void MoveSelectedShortCut(int step);
    void SwapShortCuts(int a, int b);
    void Save();

    TLanguageType FLanguage;
    TCustomQXShortCutView* FView = nullptr;
    QXPropertyVector FRecords; // one for each row of the list, in its order
    TQXTreeView* FMenuTree = nullptr;
    TListView* FShortCutList = nullptr;
};

} // namespace qx
