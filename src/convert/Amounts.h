// Conversions between the three forms of an amount:
//
//   As400     the back end's field: 13 + 2 digits, a minus punched over the last one    00000000012345}
//   Currency  plain decimal text, as forms and records hold it                          -1234.50
//   StrF      grouped for display                                                       -1,234.50
//
// Amounts stay text, and surplus decimals are cut, never rounded. Nothing here validates: characters that do not
// belong are carried along, so check input first. The separators do not follow the locale. Any thread may call these.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// These throw std::out_of_range for a text shorter than the 13 integer digits. A text of only those has no decimals.
QX_EXPORT QXString As400ToCurrency(std::string_view hostAmount);
QX_EXPORT QXString As400ToStrF(std::string_view hostAmount);

// An amount of more than 13 integer digits gives a text that is longer than the field.
QX_EXPORT QXString CurrencyToAs400(std::string_view currency);
QX_EXPORT QXString StrFToAs400(std::string_view grouped);

// The empty text counts as zero. Throws std::length_error for a negative count of decimals.
QX_EXPORT QXString CurrencyToStrF(std::string_view currency, int decimals);

// Drops the grouping and leading zeros, and leaves the decimals as they are. The empty text gives "0".
QX_EXPORT QXString StrFToCurrency(std::string_view grouped);

// An amount as it was typed, with exactly two decimals; the empty text stays empty. The grouping goes, and of the part
// before the point only its leading integer counts, read after blanks and a sign, so "12a.5" gives "12.50" and
// "$12.5" "0.50". The decimals are cut or filled up byte by byte and carried along as they stand: "12.5x" stays.
QX_EXPORT QXString StrToCurrency(std::string_view text);

// These give 0 for a text that does not begin with a decimal number.
QX_EXPORT double CurrencyToDouble(std::string_view currency);
QX_EXPORT double StrFToDouble(std::string_view grouped);

// The integer part, without a sign.
QX_EXPORT QXString GetCurInteger(std::string_view hostAmount);

// The digit under the last character of a host amount, whether or not a minus is punched over it.
char WithoutOverpunch(char last);

} // namespace qx
