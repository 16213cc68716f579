#include "components/list/TCustomQXListView.h"

#include "convert/DecimalText.h"

namespace qx {

// Two digits, since the printer orders columns by the bytes of their keys.
QXString TCustomQXListView::PrintKeyOf(int column) const
{
    return "col_" + WithLeadingZeros(IntToString(column), column == 0 ? 1 : 2);
}

QXString TCustomQXListView::PrintFoot(TQXItemState state) const
{
    const bool checked = state == TQXItemState::Checked;
    const bool hasBar = checked ? SumIsShowChecked() : state == TQXItemState::All && SumIsShowAll();
    return FPrintSumInf && hasBar ? GetSumCaption(checked) : QXString();
}

} // namespace qx
