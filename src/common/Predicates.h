// Yes-or-no questions about input texts, offered to other modules. They work on bytes, and any thread may call them.
// The typed controls use ValueChecks.h, whose rules for dates, mobile numbers, addresses and accounts are different.
#pragma once

#include "common/SystemCodePage.h"
#include "types/Export.h"

#include <string_view>

namespace qx {

// These four hold for the empty text too.
QX_EXPORT bool IsAllDigit(std::string_view text);
QX_EXPORT bool IsAlphanumeric(std::string_view text);
// Visible ASCII characters only, so no blank.
QX_EXPORT bool IsAllChar(std::string_view text);
// No ASCII punctuation other than - _ . + and =, not even as the second byte of a Chinese character.
QX_EXPORT bool IsName(std::string_view text);

// A day of the years 1 to 9999; as a text, "yyyymmdd" or ten bytes with "-" between the numbers.
QX_EXPORT bool IsDateA(int year, int month, int day);
QX_EXPORT bool IsDate(std::string_view text);

// "hhnnss", or eight bytes with ":" between the numbers.
QX_EXPORT bool IsTime(std::string_view text);

// An optional sign, 1 to 13 digits and at most two decimals, with no grouping.
QX_EXPORT bool IsCurrency(std::string_view text);

// Eleven digits that begin with "13".
QX_EXPORT bool IsMobil(std::string_view text);
// 6 to 22 digits, hyphens, parentheses and blanks.
QX_EXPORT bool IsTelphone(std::string_view text);
// At most 35 bytes, with something after the first "@".
QX_EXPORT bool IsEmail(std::string_view text);
// 11 to 35 digits.
QX_EXPORT bool IsAccount(std::string_view text);

// At most 20 bytes that end in a word such as 省 or 市, in GBK or Big5, which does not occur earlier.
QX_EXPORT bool IsProvince(std::string_view text);
QX_EXPORT bool IsCity(std::string_view text);

// Counts bytes; both bounds are included.
QX_EXPORT bool CheckLength(std::string_view text, int min, int max);

} // namespace qx
