// A column's Tag names the kind of its values, which decides how they are shown, sorted and exported.
#pragma once

#include "types/QXString.h"

#include <variant>

namespace qx {

enum class ColumnKind { Text, Integer, Amount, Rate, WholeAmount };

// 1 and 4 are integers, 2 and 3 amounts, 5 rates, 6 whole amounts; anything else is text.
ColumnKind KindOfTag(int tag);

// From a record's value to the cell, and from the cell to what other programs read.
std::string ShownText(std::string_view value, ColumnKind kind);
QXString PlainText(std::string_view shown, ColumnKind kind);

// The keys of one column compare as its cells sort: numbers by value, texts by their bytes with A to Z folded.
using SortKey = std::variant<std::int64_t, double, std::string>;
SortKey SortKeyOf(std::string_view shown, ColumnKind kind);

} // namespace qx
