#include "components/shell/TShortCutFrm.h"

#include "components/edit/Msgpool.h"
#include "components/shell/ShortCutRecord.h"
#include "platform/system/Exception.h"
#include "platform/system/StrToInt.h"

namespace qx {
namespace {

constexpr char LIST_IS_FULL[] = "VZCOM20";
constexpr char NOT_A_LEAF[] = "VZCOM21";
constexpr char ALREADY_LISTED[] = "VZCOM23";

// The tree's images are the root's, then those of the menu.
constexpr int FIRST_MENU_IMAGE = 1;

} // namespace

QString TShortCutFrm::Pooled(std::string_view code) const
{
    return PooledText(code, FLanguage);
}

void TShortCutFrm::DoShow()
{
    TForm::DoShow();
    FillMenuTree();
    FillShortCutList();
}

void TShortCutFrm::FillMenuTree()
{
    TQXStartMenu* startMenu = FView->Menu();
    if (startMenu == nullptr) {
        return;
    }
    const TMenuItem* entries =
        startMenu->MenuType() == mtMainMenu ? startMenu->GetMainMenu()->Items() : startMenu->GetPopupMenu()->Items();
    const TImageList* images = startMenu->SmallImages();
    for (int index = 0; images != nullptr && index < images->Count(); ++index) {
        FMenuTree->Images()->Add(images->Image(index));
    }
    QXProperty display{{NODE_NAME, "Menu"}, {NODE_IMAGE_INDEX, "0"}};
    FMenuTree->CreateRoot(display, {});
    AddMenuBranch(*entries, FMenuTree->RootNode);
    FMenuTree->ExpandAll(false);
}

void TShortCutFrm::AddMenuBranch(const TMenuItem& parent, TQXTreeNode* parentNode)
{
    for (const TMenuItem* item : parent.Items()) {
        if (item->IsLine() || !item->Visible()) {
            continue;
        }
        const QXProperty content = shortcut::RecordFor(*item);
        QXProperty display{{NODE_NAME, content.GetValue(shortcut::CAPTION)},
                           {NODE_IMAGE_INDEX, IntToString(item->ImageIndex + FIRST_MENU_IMAGE)}};
        AddMenuBranch(*item, FMenuTree->AddChildNode(parentNode, display, content));
    }
}

void TShortCutFrm::FillShortCutList()
{
    FShortCutList->SetSmallImages(FView->Menu() != nullptr ? FView->Menu()->SmallImages() : nullptr);
    FView->GetShortCuts(FRecords);
    FRecords = FRecords.Select({{shortcut::USED, shortcut::IN_USE}});
    for (const QXProperty& record : FRecords) {
        FShortCutList->Items().Add()->SetCaption(record.ValueView(shortcut::CAPTION));
    }
    // Last, so that an index that is no number leaves the list complete.
    for (TListItem* row : FShortCutList->Items().All()) {
        row->SetImageIndex(StrToInt(FRecords[row->Index()].ValueView(shortcut::IMAGE_INDEX)));
    }
}

void TShortCutFrm::AddSelectedEntry()
{
    const TQXTreeNode* node = TQXTreeView::AllocateDataNode(FMenuTree->Selected());
    if (node == nullptr) {
        return;
    }
    if (FShortCutList->Items().Count() >= FView->MaxShortCuts()) {
        throw Exception(LIST_IS_FULL + PooledString(LIST_IS_FULL, FLanguage));
    }
    if (!TQXTreeView::IsLeafNode(node) || node == FMenuTree->RootNode) {
        throw Exception(NOT_A_LEAF + PooledString(NOT_A_LEAF, FLanguage));
    }
    if (IsShortCutListed(*node)) {
        throw Exception(CodedMessage(ALREADY_LISTED, FLanguage));
    }
    FRecords.push_back(node->Content);
    TListItem* row = FShortCutList->Items().Add();
    row->SetCaption(node->Name);
    row->SetImageIndex(node->ImageIndex - FIRST_MENU_IMAGE);
}

bool TShortCutFrm::IsShortCutListed(const TQXTreeNode& node) const
{
    return FRecords.Find(shortcut::MENU_NAME, node.Content.ValueView(shortcut::MENU_NAME)) >= 0;
}

void TShortCutFrm::RemoveListItems(Rows rows)
{
    TListItems& items = FShortCutList->Items();
    for (int index = items.Count() - 1; index >= 0; --index) {
        if (rows == Rows::All || items[index]->Selected()) {
            FRecords.erase(FRecords.begin() + index);
            items.Delete(index);
        }
    }
}

void TShortCutFrm::MoveSelectedShortCut(int step)
{
    const TListItem* selected = FShortCutList->Selected();
    TListItem* neighbour = selected != nullptr ? FShortCutList->Items().Find(selected->Index() + step) : nullptr;
    if (neighbour != nullptr) {
        SwapShortCuts(selected->Index(), neighbour->Index());
        FShortCutList->SetSelected(neighbour);
    }
}

void TShortCutFrm::SwapShortCuts(int a, int b)
{
    FRecords.Swap(a, b);
    TListItem& first = *FShortCutList->Items()[a];
    TListItem& second = *FShortCutList->Items()[b];
    const std::string caption(first.Caption());
    const int image = first.ImageIndex();
    first.SetCaption(second.Caption());
    first.SetImageIndex(second.ImageIndex());
    second.SetCaption(caption);
    second.SetImageIndex(image);
}

void TShortCutFrm::Save()
{
    FView->ClearShortCuts();
    for (const QXProperty& record : FRecords) {
        FView->AddShortCut(record);
    }
    FView->ShowShortCuts();
    SetModalResult(mrOk);
}

} // namespace qx
