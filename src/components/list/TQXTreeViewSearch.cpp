#include "components/list/TQXTreeView.h"

namespace qx {
namespace {

// Tells whether a node matches, and colours it if so.
struct Highlighter {
    QXString Key;
    QXString Value;
    QXString Color;
    bool Exact;

    bool operator()(TQXTreeNode* node) const
    {
        const QXString& text = node->Data[Key];
        const bool matches = Exact ? text == Value : text.find(Value) != QXString::npos;
        if (matches) {
            node->Data[NODE_FONT_COLOR] = Color;
        }
        return matches;
    }
};

std::vector<TQXTreeNode*> FamilyOf(TQXTreeNode* node)
{
    std::vector<TQXTreeNode*> nodes;
    if (node != nullptr) {
        nodes = node->Children;
        nodes.insert(nodes.begin(), node);
    }
    return nodes;
}

// The nodes begin with the one that the search starts from.
TQXTreeNode* FindFirst(const std::vector<TQXTreeNode*>& nodes, bool includeSelf, const Highlighter& highlight)
{
    for (std::size_t index = includeSelf ? 0 : 1; index < nodes.size(); ++index) {
        if (highlight(nodes[index])) {
            return nodes[index];
        }
    }
    return nullptr;
}

int CountInSubtree(TQXTreeNode& node, bool includeSelf, const Highlighter& highlight)
{
    int count = includeSelf && highlight(&node) ? 1 : 0;
    for (TQXTreeNode* child : node.Children) {
        count += highlight(child) ? 1 : 0;
        // This comes before the descent, so matches that lie only below the last child leave the node closed.
        if (count > 0) {
            node.TreeNode->Expand(false);
        }
        count += CountInSubtree(*child, false, highlight);
    }
    return count;
}

} // namespace

int TQXTreeView::FindInChildren(const QXString& key, const QXString& value, TQXTreeNode* node, bool includeSelf,
                                const QXString& color, bool exact)
{
    if (node == nullptr) {
        return -1;
    }
    const Highlighter highlight{key, value, color, exact};
    int count = includeSelf && highlight(node) ? 1 : 0;
    for (TQXTreeNode* child : node->Children) {
        count += highlight(child) ? 1 : 0;
    }
    if (count > 0) {
        ExpandNode(node, false);
        Invalidate();
    }
    return count;
}

int TQXTreeView::FindInSubTree(const QXString& key, const QXString& value, TQXTreeNode* node, bool includeSelf,
                               const QXString& color, bool exact)
{
    const int count = node != nullptr ? CountInSubtree(*node, includeSelf, {key, value, color, exact}) : -1;
    if (count > 0) {
        Invalidate();
    }
    return count;
}

TQXTreeNode* TQXTreeView::FindFirstInChildren(const QXString& key, const QXString& value, TQXTreeNode* node,
                                              bool includeSelf, const QXString& color, bool exact)
{
    return FindFirst(FamilyOf(node), includeSelf, {key, value, color, exact});
}

TQXTreeNode* TQXTreeView::FindFirstInSubTree(const QXString& key, const QXString& value, TQXTreeNode* node,
                                             bool includeSelf, const QXString& color, bool exact)
{
    return FindFirst(SubtreeOf(node), includeSelf, {key, value, color, exact});
}

TQXTreeNode* TQXTreeView::FindNext(const QXString& key, const QXString& value, TQXTreeNode* after,
                                   const QXString& color, bool exact)
{
    const TQXTreeNode* next = after != nullptr ? NextInTree(*after) : nullptr;
    return next != nullptr ? FindNext(key, value, next->TreeNode, color, exact) : nullptr;
}

TQXTreeNode* TQXTreeView::FindNext(const QXString& key, const QXString& value, TTreeNode* from, const QXString& color,
                                   bool exact)
{
    const Highlighter highlight{key, value, color, exact};
    TQXTreeNode* node = AllocateDataNode(from);
    while (node != nullptr && !highlight(node)) {
        node = NextInTree(*node);
    }
    return node;
}

} // namespace qx
