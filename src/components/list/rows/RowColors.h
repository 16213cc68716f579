// The backgrounds that lists start with.
#pragma once

#include "platform/ui/controls/ListView.h"

namespace qx {

constexpr TColor ODD_ROW_COLOR = 0xECE8CF;
constexpr TColor EVEN_ROW_COLOR = 0xE7FFFF;
constexpr TColor SELECTED_ROW_COLOR = 0xEEEECF;

// Rows count from 1, so the first is odd.
inline void StripeRow(TCustomListView& list, const TListItem& item, TCustomDrawState state, TColor odd, TColor even)
{
    list.Canvas().FontColor = list.Font().Color;
    list.Canvas().BrushColor = (state & cdsSelected) != 0 ? SELECTED_ROW_COLOR : item.Index() % 2 == 0 ? odd : even;
}

} // namespace qx
