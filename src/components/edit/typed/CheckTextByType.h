// The check of a whole value as the components report it.
#pragma once

#include "common/TextType.h"
#include "types/QXString.h"

namespace qx {

// Empty for a valid value, else a "VZCOM" code of the message pool.
QXString CheckTextByType(std::string_view text, TTextType type);

constexpr bool IsNumberType(int type)
{
    return type == ttInteger || type == ttNumber || type == ttCurrency || type == ttInterestRate;
}

// A value as it is checked: without the blanks and control characters at its ends.
std::string_view TrimmedInput(std::string_view text);

} // namespace qx
