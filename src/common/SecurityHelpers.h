// Exported helpers around passwords and keys: check texts, a test for weak passwords, and random values from the
// system's random source. Any thread may call it.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// The sum of the bytes as eight bytes, none of them below the blank.
QX_EXPORT QXString CheckSum(std::string_view text);

// Two upper-case hexadecimal digits for each byte; in spite of the name nothing is packed.
QX_EXPORT QXString String2BCD(std::string_view text);

// True when the characters are all equal, or all rise by one, or all fall by one.
QX_EXPORT bool IsSimplePasswd(std::string_view text);

QX_EXPORT QXString MakeRandom(int length);

// At least 0 and below the bound's magnitude. A bound of 0 counts as 10.
QX_EXPORT int MakeRandomInt(int bound);

// Characters of the Base64 alphabet and its "=". The flag has no effect.
QX_EXPORT QXString MakeRandomKey(int length, bool flag = false);

} // namespace qx
