#include "components/list/TQXTreeNode.h"

namespace qx {
namespace {

void AppendSubtree(TQXTreeNode* node, std::vector<TQXTreeNode*>& nodes)
{
    nodes.push_back(node);
    for (TQXTreeNode* child : node->Children) {
        AppendSubtree(child, nodes);
    }
}

} // namespace

std::vector<TQXTreeNode*> SubtreeOf(TQXTreeNode* node)
{
    std::vector<TQXTreeNode*> nodes;
    if (node != nullptr) {
        AppendSubtree(node, nodes);
    }
    return nodes;
}

TQXTreeNode* NextInTree(const TQXTreeNode& node)
{
    if (!node.Children.empty()) {
        return node.Children.front();
    }
    for (const TQXTreeNode* done = &node; done->Parent != nullptr; done = done->Parent) {
        if (done->Index + 1 < done->Parent->ChildCount) {
            return done->Parent->Children[done->Index + 1];
        }
    }
    return nullptr;
}

bool IsWithin(const TQXTreeNode* node, const TQXTreeNode* subtree)
{
    return node != nullptr && (node == subtree || IsWithin(node->Parent, subtree));
}

} // namespace qx
