// Translating whole lists of texts, and trimming plain ones. Any thread may call it.
#pragma once

#include "types/QXStringVector2D.h"

namespace qx {

// Replace every text by its TranslateText.
void TranslateStringVector(QXStringVector& texts);
void TranslateStringVector2D(QXStringVector2D& table);

QXString TrimLeftChar(std::string_view text, char byte);
QXString TrimRightBlank(std::string_view text);

} // namespace qx
