// Building, addressing and showing the tree. Searching and check boxes have files of their own.
#include "components/list/TQXTreeView.h"

#include <cstdlib>

namespace qx {
namespace {

constexpr int NO_IMAGE = -1;

QXString CaptionOf(QXProperty& display)
{
    const QXString description = display[NODE_DESCRIPTION];
    const QXString name = display[NODE_NAME];
    return description.empty() ? name : QXString(name + "[" + description + "]");
}

void Renumber(TQXTreeNode& parent, int from)
{
    parent.ChildCount = static_cast<int>(parent.Children.size());
    for (int index = from; index < parent.ChildCount; ++index) {
        parent.Children[index]->Index = index;
    }
}

bool CanHaveSiblings(const TQXTreeNode* node)
{
    return node != nullptr && node->Parent != nullptr;
}

// Decimal only, unlike the image index: "0xFF" is black.
TColor ParseColor(const QXString& text)
{
    constexpr int DECIMAL = 10;
    return text.empty() ? clWindowText : static_cast<TColor>(std::strtoll(text.c_str(), nullptr, DECIMAL));
}

} // namespace

TQXTreeView::TQXTreeView(TComponent* owner) : TCustomTreeView(owner)
{
    TControl::SetParent(dynamic_cast<TWinControl*>(owner));
    SetReadOnly(true);
    HideSelection = false;
    OnCustomDrawItem = TVCustomDrawItem;
    OnEdited = TVEdited;
    OnMouseMove = [this](TShiftState, int x, int y) { TMouseMoveEvent(x, y); };
    OnMouseDown = [this](TMouseButton, TShiftState, int, int) { TMouseDownEvent(); };
}

TQXTreeNode* TQXTreeView::CreateDataNode(TQXTreeNode* parent, int position, QXProperty& display,
                                         const QXProperty& content)
{
    if (parent != nullptr && display[NODE_FONT_COLOR].empty()) {
        display.SetValue(NODE_FONT_COLOR, parent->Data[NODE_FONT_COLOR]);
    }
    TQXTreeNode* node = FNodes.emplace_back(std::make_unique<TQXTreeNode>()).get();
    node->Name = display[NODE_NAME];
    node->Key = display[NODE_KEY];
    node->Descript = display[NODE_DESCRIPTION];
    node->ImageIndex = display[NODE_IMAGE_INDEX].empty() ? NO_IMAGE : StrToInteger(display[NODE_IMAGE_INDEX]);
    node->Data = display;
    node->Content = content;
    if (parent != nullptr) {
        node->Parent = parent;
        node->Level = parent->Level + 1;
        parent->Children.insert(parent->Children.begin() + position, node);
        Renumber(*parent, position);
    }
    node->TreeNode = InsertItem(parent != nullptr ? parent->TreeNode : nullptr, position, CaptionOf(display));
    node->TreeNode->Data = node;
    node->TreeNode->SetImageIndex(node->ImageIndex);
    return node;
}

void TQXTreeView::CreateRoot(QXProperty& display, const QXProperty& content)
{
    if (RootNode != nullptr) {
        return;
    }
    if (FCheckBox) {
        ShowCheckBoxes();
    }
    RootNode = CreateDataNode(nullptr, 0, display, content);
}

TQXTreeNode* TQXTreeView::AddChildNode(TQXTreeNode* parent, QXProperty& display, const QXProperty& content)
{
    return parent != nullptr ? CreateDataNode(parent, parent->ChildCount, display, content) : nullptr;
}

TQXTreeNode* TQXTreeView::AddChildNode(const IndexChain& parent, QXProperty& display, const QXProperty& content)
{
    return AddChildNode(AllocateDataNode(parent), display, content);
}

TQXTreeNode* TQXTreeView::AddNode(TQXTreeNode* after, QXProperty& display, const QXProperty& content)
{
    return CanHaveSiblings(after) ? CreateDataNode(after->Parent, after->Index + 1, display, content) : nullptr;
}

TQXTreeNode* TQXTreeView::AddNode(const IndexChain& after, QXProperty& display, const QXProperty& content)
{
    return AddNode(AllocateDataNode(after), display, content);
}

TQXTreeNode* TQXTreeView::InsertNode(TQXTreeNode* before, QXProperty& display, const QXProperty& content)
{
    return CanHaveSiblings(before) ? CreateDataNode(before->Parent, before->Index, display, content) : nullptr;
}

TQXTreeNode* TQXTreeView::InsertNode(const IndexChain& before, QXProperty& display, const QXProperty& content)
{
    return InsertNode(AllocateDataNode(before), display, content);
}

TQXTreeNode* TQXTreeView::CopyTo(TQXTreeNode* parent, int position, TQXTreeNode* source)
{
    if (source == nullptr || IsWithin(parent, source)) {
        return nullptr;
    }
    TQXTreeNode* copy = CreateDataNode(parent, position, source->Data, source->Content);
    for (TQXTreeNode* child : source->Children) {
        CopyTo(copy, copy->ChildCount, child);
    }
    return copy;
}

TQXTreeNode* TQXTreeView::AddChildSubtree(TQXTreeNode* parent, TQXTreeNode* source, bool returnCopy)
{
    TQXTreeNode* copy = parent != nullptr ? CopyTo(parent, parent->ChildCount, source) : nullptr;
    return returnCopy || copy == nullptr ? copy : parent;
}

TQXTreeNode* TQXTreeView::InsertSubtree(TQXTreeNode* before, TQXTreeNode* source, bool returnCopy)
{
    TQXTreeNode* copy = CanHaveSiblings(before) ? CopyTo(before->Parent, before->Index, source) : nullptr;
    return returnCopy || copy == nullptr ? copy : before;
}

TQXTreeNode* TQXTreeView::CopySubtree(TQXTreeNode* target, TQXTreeNode* source)
{
    TQXTreeNode* copy = target != nullptr ? AddChildSubtree(target->Parent, source, true) : nullptr;
    if (copy != nullptr) {
        DeleteSubtree(target, false);
    }
    return copy;
}

// Takes the node out of both trees. It and those below it are left without an item, for the caller to free.
void TQXTreeView::DeleteChildNode(TQXTreeNode& node)
{
    if (IsWithin(AllocateDataNode(FHotNode), &node)) {
        FHotNode = nullptr;
    }
    DeleteItem(node.TreeNode);
    for (TQXTreeNode* deleted : SubtreeOf(&node)) {
        deleted->TreeNode = nullptr;
    }
    if (TQXTreeNode* parent = node.Parent) {
        parent->Children.erase(parent->Children.begin() + node.Index);
        Renumber(*parent, node.Index);
    } else {
        RootNode = nullptr;
    }
}

bool TQXTreeView::DeleteSubtree(TQXTreeNode* node, bool childrenOnly)
{
    if (IndexOf(node) < 0) {
        return true;
    }
    while (childrenOnly && !node->Children.empty()) {
        DeleteChildNode(*node->Children.back());
    }
    if (!childrenOnly) {
        DeleteChildNode(*node);
    }
    std::erase_if(FNodes, [](const auto& owned) { return owned->TreeNode == nullptr; });
    ReportSelection();
    return true;
}

bool TQXTreeView::DeleteSubtree(const IndexChain& chain, bool childrenOnly)
{
    return DeleteSubtree(AllocateDataNode(chain), childrenOnly);
}

TQXTreeNode* TQXTreeView::AllocateDataNode(const IndexChain& chain) const
{
    TQXTreeNode* node = RootNode;
    for (const int index : chain) {
        node = node != nullptr && index >= 0 && index < node->ChildCount ? node->Children[index] : nullptr;
    }
    return node;
}

TQXTreeNode* TQXTreeView::AllocateDataNode(const TTreeNode* item)
{
    return item != nullptr ? static_cast<TQXTreeNode*>(item->Data) : nullptr;
}

TTreeNode* TQXTreeView::AllocateTreeNode(const IndexChain& chain) const
{
    const TQXTreeNode* node = AllocateDataNode(chain);
    return node != nullptr ? node->TreeNode : nullptr;
}

IndexChain TQXTreeView::CreateChildIndexChain(const TQXTreeNode* node)
{
    IndexChain chain;
    for (; CanHaveSiblings(node); node = node->Parent) {
        chain.insert(chain.begin(), node->Index);
    }
    return chain;
}

IndexChain TQXTreeView::CreateChildIndexChain(const TTreeNode* item)
{
    return CreateChildIndexChain(AllocateDataNode(item));
}

int TQXTreeView::IndexOf(const TQXTreeNode* node) const
{
    const auto found = std::ranges::find(FNodes, node, &std::unique_ptr<TQXTreeNode>::get);
    return found != FNodes.end() ? static_cast<int>(found - FNodes.begin()) : -1;
}

bool TQXTreeView::ExpandNode(TQXTreeNode* node, bool recursive)
{
    if (node != nullptr) {
        node->TreeNode->Expand(recursive);
    }
    return node != nullptr;
}

bool TQXTreeView::CollapseNode(TQXTreeNode* node, bool recursive)
{
    if (node != nullptr) {
        node->TreeNode->Collapse(recursive);
    }
    return node != nullptr;
}

bool TQXTreeView::ResetNodeName(TQXTreeNode* node)
{
    if (node != nullptr) {
        node->TreeNode->SetText(CaptionOf(node->Data));
    }
    return node != nullptr;
}

void TQXTreeView::SetImage(TQXTreeNode* node, int index)
{
    if (node != nullptr) {
        node->ImageIndex = Images() != nullptr && index >= 0 && index < Images()->Count() ? index : NO_IMAGE;
        node->Data[NODE_IMAGE_INDEX] = IntToString(node->ImageIndex);
        node->TreeNode->SetImageIndex(node->ImageIndex);
    }
}

void TQXTreeView::SetSubtreeColor(TQXTreeNode* node, const QXString& color)
{
    for (TQXTreeNode* colored : SubtreeOf(node)) {
        colored->Data.SetValue(NODE_FONT_COLOR, color);
    }
    Invalidate();
}

void TQXTreeView::GetNodesContent(QXPropertyVector& out) const
{
    out.clear();
    GetNodesContent(RootNode, out);
}

void TQXTreeView::GetNodesContent(TQXTreeNode* node, QXPropertyVector& out) const
{
    for (const TQXTreeNode* read : SubtreeOf(node)) {
        out.push_back(read->Content);
    }
}

void TQXTreeView::TVCustomDrawItem(const TTreeNode* item, bool selected, TColor& fontColor)
{
    if (const TQXTreeNode* node = AllocateDataNode(item); node != nullptr && !selected) {
        fontColor = ParseColor(node->Data.GetValue(NODE_FONT_COLOR));
    }
}

void TQXTreeView::TVEdited(const TTreeNode* item, const std::string& caption)
{
    if (TQXTreeNode* node = AllocateDataNode(item)) {
        node->Name = caption;
        node->Data[NODE_NAME] = caption;
    }
}

} // namespace qx
