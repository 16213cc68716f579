#include "host/TextHelpers.h"

#include "common/Translation.h"

namespace qx {

void TranslateStringVector(QXStringVector& texts)
{
    for (QXString& text : texts) {
        text = TranslateText(text, true);
    }
}

void TranslateStringVector2D(QXStringVector2D& table)
{
    for (QXStringVector& row : table) {
        TranslateStringVector(row);
    }
}

QXString TrimLeftChar(std::string_view text, char byte)
{
    return StrTrimLeft(text, byte);
}

QXString TrimRightBlank(std::string_view text)
{
    return StrTrimRight(text);
}

} // namespace qx
