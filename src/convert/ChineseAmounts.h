// Amounts in Chinese capital numerals, as on a cheque: 1680.32 reads 壹仟陆佰捌拾元叁角贰分. The back end's currency
// code chooses the unit words, and the code page their form. An amount of more than 13 integer digits gives the empty
// text. Any thread may call these.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// These two write no sign.
QX_EXPORT QXString As400ToUpcase(std::string_view hostAmount, std::string_view currencyCode);
QX_EXPORT QXString StrToUpcase(std::string_view currency, std::string_view currencyCode);

// With 负 before a negative amount, unless it reads as zero.
QX_EXPORT QXString AmountToUpcase(std::string_view currency, std::string_view currencyCode);

// AmountToUpcase for an amount as it was typed, which may be grouped.
QXString MoneyAmountToUpcase(std::string_view typed, std::string_view currencyCode);

} // namespace qx
