// An item of a tree view. It belongs to the view, which makes and deletes it.
#pragma once

#include "platform/ui/model/Text.h"

#include <QTreeWidgetItem>

namespace qx {

enum class CheckMark { None, Unchecked, Checked };

class TTreeNode : private QTreeWidgetItem {
public:
    std::string Text() const { return FromQString(text(0)); }
    void SetText(const TText& caption) { setText(0, caption.Unicode()); }

    // In the view's image list; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);

    // An item without a box keeps its mark unseen; it counts as checked until it is given one.
    bool HasCheckBox() const;
    CheckMark Mark() const;
    void SetMark(CheckMark mark);

    // Null for a top-level item.
    TTreeNode* Parent() const { return static_cast<TTreeNode*>(parent()); }

    // The children. Item gives null for a position that has none.
    int Count() const { return childCount(); }
    TTreeNode* Item(int index) const { return static_cast<TTreeNode*>(child(index)); }
    bool HasChildren() const { return Count() > 0; }

    // Expanding an item without children does nothing, so it is still closed when it gets some.
    bool Expanded() const { return isExpanded(); }
    void Expand(bool recursive) { SetExpanded(true, recursive); }
    void Collapse(bool recursive) { SetExpanded(false, recursive); }

    // The caller's.
    void* Data = nullptr;

private:
    friend class TCustomTreeView;
    friend class TreeWidget;

    TTreeNode() { setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable); }

    void SetExpanded(bool expanded, bool recursive);
    void ShowCheckBox() { setData(0, Qt::CheckStateRole, Qt::Unchecked); }

    int FImageIndex = -1;
    CheckMark FHiddenMark = CheckMark::None;
};

} // namespace qx
