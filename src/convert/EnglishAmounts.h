// Amounts in English words, as on a cheque. Any thread may call it.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// "1200.56" gives "ONE THOUSAND TWO HUNDRED AND 56/100 ONLY". Zero, a negative amount and a text that IsCurrency
// refuses give the empty text.
QX_EXPORT QXString StrToEngUpcase(std::string_view currency);

} // namespace qx
