// A tree view with one root whose items are backed by nodes, each with a display record and a content record.
// A place is named by its node or by its index chain. What names no place is answered with null, false or no change.
#pragma once

#include "components/list/TQXTreeNode.h"
#include "platform/ui/controls/TreeView.h"
#include "types/QXPropertyVector.h"

namespace qx {

// The child position at each level below the root; the empty chain is the root. Name the type in a call, since a bare
// {0} or {} is taken for a null node.
using IndexChain = std::vector<int>;

class TQXTreeView : public TCustomTreeView {
    Q_OBJECT
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, ImeName)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(int, Indent)
    QX_PUBLISH(bool, ReadOnly)
    QX_PUBLISH(bool, CheckBox)

public:
    // An owner that is a windowed control becomes the parent too.
    explicit TQXTreeView(TComponent* owner);

    TQXTreeNode* RootNode = nullptr;

    // Building. The display record gets the keys that it lacks and, below the root, its parent's colour if it has
    // none. A second root and a sibling of the root are not made.
    void CreateRoot(QXProperty& display, const QXProperty& content);
    TQXTreeNode* AddChildNode(TQXTreeNode* parent, QXProperty& display, const QXProperty& content);
    TQXTreeNode* AddChildNode(const IndexChain& parent, QXProperty& display, const QXProperty& content);
    TQXTreeNode* AddNode(TQXTreeNode* after, QXProperty& display, const QXProperty& content);
    TQXTreeNode* AddNode(const IndexChain& after, QXProperty& display, const QXProperty& content);
    TQXTreeNode* InsertNode(TQXTreeNode* before, QXProperty& display, const QXProperty& content);
    TQXTreeNode* InsertNode(const IndexChain& before, QXProperty& display, const QXProperty& content);

    // Copying, without the check marks. These return the copy or else their first argument, and refuse to copy a
    // subtree into itself.
    TQXTreeNode* AddChildSubtree(TQXTreeNode* parent, TQXTreeNode* source, bool returnCopy);
    TQXTreeNode* InsertSubtree(TQXTreeNode* before, TQXTreeNode* source, bool returnCopy);

    // Deletes the target and returns the copy, which is the last child of the target's parent.
    TQXTreeNode* CopySubtree(TQXTreeNode* target, TQXTreeNode* source);

    // Always true.
    bool DeleteSubtree(TQXTreeNode* node, bool childrenOnly);
    bool DeleteSubtree(const IndexChain& chain, bool childrenOnly);
    void Clear() { DeleteSubtree(RootNode, false); }

    // Addressing; nothing is allocated.
    TQXTreeNode* AllocateDataNode(const IndexChain& chain) const;
    static TQXTreeNode* AllocateDataNode(const TTreeNode* item);
    TTreeNode* AllocateTreeNode(const IndexChain& chain) const;
    static IndexChain CreateChildIndexChain(const TQXTreeNode* node);
    static IndexChain CreateChildIndexChain(const TTreeNode* item);

    // The node's place in creation order among those that exist, or -1.
    int IndexOf(const TQXTreeNode* node) const;

    static bool IsLeafNode(const TQXTreeNode* node) { return node != nullptr && node->Children.empty(); }
    static bool IsLeafNode(const TTreeNode* item) { return item != nullptr && !item->HasChildren(); }

    // Display.
    bool ExpandNode(TQXTreeNode* node, bool recursive);
    bool CollapseNode(TQXTreeNode* node, bool recursive);
    bool ExpandAll(bool recursive) { return ExpandNode(RootNode, recursive); }
    bool CollapseAll(bool recursive) { return CollapseNode(RootNode, recursive); }
    void SetSelected(TQXTreeNode* node) { Select(node != nullptr ? node->TreeNode : nullptr); }
    void SetSubtreeColor(TQXTreeNode* node, const QXString& color);

    // Takes the caption from the display record again.
    bool ResetNodeName(TQXTreeNode* node);

    // An index that the image list does not have becomes -1.
    void SetImage(TQXTreeNode* node, int index);

    // Searching the display records for a key whose value equals or contains a text. What is found takes the colour.
    // The two that count give -1 for a null node, and open the nodes that they have found something in.
    int FindInChildren(const QXString& key, const QXString& value, TQXTreeNode* node, bool includeSelf,
                       const QXString& color, bool exact);
    int FindInSubTree(const QXString& key, const QXString& value, TQXTreeNode* node, bool includeSelf,
                      const QXString& color, bool exact);
    TQXTreeNode* FindFirstInChildren(const QXString& key, const QXString& value, TQXTreeNode* node, bool includeSelf,
                                     const QXString& color, bool exact);
    TQXTreeNode* FindFirstInSubTree(const QXString& key, const QXString& value, TQXTreeNode* node, bool includeSelf,
                                    const QXString& color, bool exact);

    // Down to the end of the tree, starting behind a node but at an item.
    TQXTreeNode* FindNext(const QXString& key, const QXString& value, TQXTreeNode* after, const QXString& color,
                          bool exact);
    TQXTreeNode* FindNext(const QXString& key, const QXString& value, TTreeNode* from, const QXString& color,
                          bool exact);

    // Check boxes show when this is set before CreateRoot. A click on one passes its state down the subtree.
    bool CheckBox() const { return FCheckBox; }
    void SetCheckBox(bool checkBox) { FCheckBox = checkBox; }

    // An item without a box counts as checked. These three throw TException for a null item.
    bool GetNodeChecked(const TTreeNode* item) const;
    void SetNodeChecked(TTreeNode* item, bool checked);
    void SetChildChecked(TTreeNode* item, bool checked);
    bool isChecked(const TQXTreeNode* node) const;

    // Nodes whose content has one of the values under the key take the state, all others the opposite one.
    void SetNodesChecked(const QXString& key, const QXStringVector& values, bool checked);
    void SetNodesChecked(TQXTreeNode* node, const QXString& key, const QXStringVector& values, bool checked);

    // Reading back, parents before children. With a node these append its subtree; without, they replace the output.
    void getCheckedValue(const QXString& key, std::vector<QXString>& values);
    void getCheckedValue(TQXTreeNode* node, const QXString& key, std::vector<QXString>& values);
    void GetCheckedNodesContent(QXPropertyVector& out, bool checked) const;
    void GetCheckedNodesContent(TQXTreeNode* node, QXPropertyVector& out, bool checked) const;
    void GetNodesContent(QXPropertyVector& out) const;
    void GetNodesContent(TQXTreeNode* node, QXPropertyVector& out) const;

private:
    TQXTreeNode* CreateDataNode(TQXTreeNode* parent, int position, QXProperty& display, const QXProperty& content);
    TQXTreeNode* CopyTo(TQXTreeNode* parent, int position, TQXTreeNode* source);
    void DeleteChildNode(TQXTreeNode& node);

    static void TVCustomDrawItem(const TTreeNode* item, bool selected, TColor& fontColor);
    static void TVEdited(const TTreeNode* item, const std::string& caption);
    void TMouseMoveEvent(int x, int y);
    void TMouseDownEvent();

    std::vector<std::unique_ptr<TQXTreeNode>> FNodes;
    bool FCheckBox = false;
    TTreeNode* FHotNode = nullptr; // under the pointer,
    bool FHotNodeChecked = false;  // and its state before a press
};

} // namespace qx
