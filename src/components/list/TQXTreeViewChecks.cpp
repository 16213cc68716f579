#include "components/list/TQXTreeView.h"

#include "types/TException.h"

namespace qx {

bool TQXTreeView::GetNodeChecked(const TTreeNode* item) const
{
    if (item == nullptr) {
        throw TException("Illegal Arguments: NULL pointer!");
    }
    return item->Mark() != CheckMark::Unchecked;
}

void TQXTreeView::SetNodeChecked(TTreeNode* item, bool checked)
{
    if (item == nullptr) {
        throw TException("Illegal Argument: NULL pointer!");
    }
    item->SetMark(checked ? CheckMark::Checked : CheckMark::Unchecked);
}

void TQXTreeView::SetChildChecked(TTreeNode* item, bool checked)
{
    SetNodeChecked(item, checked);
    for (int index = 0; index < item->Count(); ++index) {
        SetChildChecked(item->Item(index), checked);
    }
}

bool TQXTreeView::isChecked(const TQXTreeNode* node) const
{
    return FCheckBox && node != nullptr && GetNodeChecked(node->TreeNode);
}

void TQXTreeView::SetNodesChecked(const QXString& key, const QXStringVector& values, bool checked)
{
    SetNodesChecked(RootNode, key, values, checked);
}

void TQXTreeView::SetNodesChecked(TQXTreeNode* node, const QXString& key, const QXStringVector& values, bool checked)
{
    if (!FCheckBox || values.empty()) {
        return;
    }
    for (const TQXTreeNode* set : SubtreeOf(node)) {
        SetNodeChecked(set->TreeNode, values.Contains(set->Content.ValueView(key)) == checked);
    }
}

void TQXTreeView::getCheckedValue(const QXString& key, std::vector<QXString>& values)
{
    values.clear();
    getCheckedValue(RootNode, key, values);
}

void TQXTreeView::getCheckedValue(TQXTreeNode* node, const QXString& key, std::vector<QXString>& values)
{
    for (TQXTreeNode* read : SubtreeOf(node)) {
        if (GetNodeChecked(read->TreeNode)) {
            values.push_back(read->Data[key]);
        }
    }
}

void TQXTreeView::GetCheckedNodesContent(QXPropertyVector& out, bool checked) const
{
    out.clear();
    GetCheckedNodesContent(RootNode, out, checked);
}

void TQXTreeView::GetCheckedNodesContent(TQXTreeNode* node, QXPropertyVector& out, bool checked) const
{
    for (const TQXTreeNode* read : SubtreeOf(node)) {
        if (FCheckBox && GetNodeChecked(read->TreeNode) == checked) {
            out.push_back(read->Content);
        }
    }
}

void TQXTreeView::TMouseMoveEvent(int x, int y)
{
    if (FCheckBox) {
        FHotNode = GetNodeAt(x, y);
        FHotNodeChecked = FHotNode != nullptr && GetNodeChecked(FHotNode);
    }
}

// A press on a box has toggled it by now.
void TQXTreeView::TMouseDownEvent()
{
    if (FCheckBox && FHotNode != nullptr && GetNodeChecked(FHotNode) != FHotNodeChecked) {
        FHotNodeChecked = !FHotNodeChecked;
        SetChildChecked(FHotNode, FHotNodeChecked);
    }
}

} // namespace qx
