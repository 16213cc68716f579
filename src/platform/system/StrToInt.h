// The strict reading of an integer, for settings and fields where anything else is an error.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx {

// Decimal, or hexadecimal after "$" or "0x", with an optional sign and leading blanks. Throws Exception.
std::int32_t StrToInt(std::string_view text);

} // namespace qx
