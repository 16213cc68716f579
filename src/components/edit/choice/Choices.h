// The ways in which a choice list is given its keys and values.
#pragma once

#include "types/QXProperty.h"

namespace qx {

struct Choice {
    QXString Key;
    QXString Value;
};

using Choices = std::vector<Choice>;

// A record's entries, in key order or in the order of the given keys.
Choices ChoicesOf(const QXProperty& pairs);
Choices ChoicesOf(const QXProperty& record, const QXStringVector& keys);

// Items of key, separator and value; others are skipped. Without a separator the items are values, and their keys
// count up from firstKey.
Choices ChoicesOf(const QXStringVector& items, std::string_view separator, int firstKey);

} // namespace qx
