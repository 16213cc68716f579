// Which rows of a list are read, printed or exported.
#pragma once

#include "platform/ui/controls/ListItems.h"

namespace qx {

enum class TQXItemState { All = 0, Selected = 1, Checked = 2 };

inline bool IsInState(const TListItem* item, TQXItemState state)
{
    return state == TQXItemState::All || (state == TQXItemState::Selected ? item->Selected() : item->Checked());
}

// In row order.
inline std::vector<TListItem*> RowsInState(const TListItems& items, TQXItemState state)
{
    std::vector<TListItem*> rows = items.All();
    std::erase_if(rows, [state](const TListItem* item) { return !IsInState(item, state); });
    return rows;
}

} // namespace qx
