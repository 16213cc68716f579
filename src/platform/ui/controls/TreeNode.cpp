#include "platform/ui/controls/TreeNode.h"

namespace qx {

void TTreeNode::SetImageIndex(int index)
{
    FImageIndex = index;
    emitDataChanged();
}

CheckMark TTreeNode::Mark() const
{
    if (!data(0, Qt::CheckStateRole).isValid()) {
        return CheckMark::None;
    }
    return checkState(0) == Qt::Checked ? CheckMark::Checked : CheckMark::Unchecked;
}

void TTreeNode::SetMark(CheckMark mark)
{
    const int state = mark == CheckMark::Checked ? Qt::Checked : Qt::Unchecked;
    setData(0, Qt::CheckStateRole, mark == CheckMark::None ? QVariant() : state);
}

void TTreeNode::SetExpanded(bool expanded, bool recursive)
{
    for (int index = 0; recursive && index < Count(); ++index) {
        Item(index)->SetExpanded(expanded, true);
    }
    if (HasChildren() || !expanded) {
        setExpanded(expanded);
    }
}

} // namespace qx
