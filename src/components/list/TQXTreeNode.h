// What stands behind an item of the record tree view, which owns it and keeps its place in the tree up to date.
#pragma once

#include "types/QXProperty.h"

#include <vector>

namespace qx {

class TTreeNode;

// The keys of a display record.
constexpr const char* NODE_NAME = "Name";
constexpr const char* NODE_KEY = "Key";
constexpr const char* NODE_DESCRIPTION = "Descript";
constexpr const char* NODE_IMAGE_INDEX = "ImageIndex";
constexpr const char* NODE_FONT_COLOR = "FontColor"; // a TColor in decimal; empty for the usual colour

struct TQXTreeNode {
    // From the display record, as it was when the node was made. Editing the caption rewrites Name.
    QXString Name;
    QXString Key;
    QXString Descript;

    int Level = 0; // 0 for the root
    int Index = 0; // among the parent's children
    int ChildCount = 0;
    int ImageIndex = -1;

    QXProperty Data;    // the display record, which searches look into
    QXProperty Content; // the caller's; the view never changes it

    TQXTreeNode* Parent = nullptr;
    std::vector<TQXTreeNode*> Children;
    TTreeNode* TreeNode = nullptr;
};

// The node and all below it, each parent before its children; empty for a null node.
std::vector<TQXTreeNode*> SubtreeOf(TQXTreeNode* node);

// The node that follows in that order, through the whole tree; null after the last.
TQXTreeNode* NextInTree(const TQXTreeNode& node);

bool IsWithin(const TQXTreeNode* node, const TQXTreeNode* subtree);

} // namespace qx
