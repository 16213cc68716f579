/*
 * Adds an image index, a check mark and recursive expanding to Qt's tree item.
 */
#include "platform/ui/controls/TreeNode.h"

namespace qx {

void TTreeNode::SetImageIndex(int index)
{
    FImageIndex = index;
    // The index lies outside Qt's item data, so the view has to be told of the change.
    emitDataChanged();
}

bool TTreeNode::HasCheckBox() const
{
    return data(0, Qt::CheckStateRole).isValid();
}

CheckMark TTreeNode::Mark() const
{
    if (!HasCheckBox()) {
        return FHiddenMark;
    }
    return checkState(0) == Qt::Checked ? CheckMark::Checked : CheckMark::Unchecked;
}

void TTreeNode::SetMark(CheckMark mark)
{
    if (!HasCheckBox()) {
        // Kept aside, because setting a check state would make a box appear.
        FHiddenMark = mark;
    } else if (mark != CheckMark::None) {
        setCheckState(0, mark == CheckMark::Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TTreeNode::SetExpanded(bool expanded, bool recursive)
{
    for (int index = 0; recursive && index < Count(); ++index) {
        Item(index)->SetExpanded(expanded, true);
    }
    // A leaf is passed over when expanding, but closing applies to it too.
    if (HasChildren() || !expanded) {
        setExpanded(expanded);
    }
}

} // namespace qx
