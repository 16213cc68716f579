// The check of a whole value as the components report it.
#pragma once

#include "common/TextType.h"
#include "types/QXString.h"

namespace qx {

// Empty for a valid value, else a "VZCOM" code of the message pool.
QXString CheckTextByType(std::string_view text, TTextType type);

// The code, a blank and the pool's text, in the current code page.
QXString CodedMessage(std::string_view code, int language);

} // namespace qx
