// A list's rows in the forms in which they leave the program. Hidden columns are left out unless said otherwise, and
// a row ends at the first cell that it lacks.
#pragma once

#include "components/list/rows/RecordRows.h"

namespace qx {

struct TextLayout {
    std::string_view ColumnSeparator;
    std::string_view RowSeparator;
    bool Header = false;
    bool Quoted = false;
};

// With amounts ungrouped and rates as fractions.
QXString TableText(const RecordRows& list, TQXItemState state, const TextLayout& layout);

// A workbook for a name that ends in ".xls" or ".xlsx", else comma-separated text. A workbook's failure is thrown as
// Exception.
bool SaveTable(const RecordRows& list, TQXItemState state, std::string_view path);

// Prints the cells as they are shown, under the key that keyOf gives each column's index.
void PrintTable(const RecordRows& list, TQXItemState state, const std::function<QXString(int)>& keyOf,
                const QXString& foot);

// One row as it is shown, hidden columns included, with tabs and a line break.
QXString RowLine(const RecordRows& list, const TListItem& item);

} // namespace qx
