// Which columns a list shows, in which order and how wide, and the enciphered file that keeps a user's choice
// (see docs/formats.md).
#pragma once

#include "platform/ui/model/Control.h"
#include "types/QXStringVector.h"

namespace qx {

struct tagListViewColumn {
    QXString Title; // the record key that the column shows
    int Width = 0;
    TText Caption;
    TAlignment Alignment = taLeftJustify;
    bool AutoSize = false;
    int MaxWidth = 0;
    int MinWidth = 0;
    int Tag = 0;
    bool SumRelated = false; // summed or grouped by, so that it cannot be hidden
};

using ColumnSet = std::vector<tagListViewColumn>;

// The first column with this key, or -1.
int IndexOfTitle(const ColumnSet& columns, std::string_view title);
QXStringVector TitlesOf(const ColumnSet& columns);

// Only keys and widths are kept. A missing or unreadable file holds no columns. Both throw TException when the host's
// cipher library is not bound.
ColumnSet LoadColumnSet(const QXString& fileName);
bool SaveColumnSet(const QXString& fileName, const ColumnSet& columns);

} // namespace qx
