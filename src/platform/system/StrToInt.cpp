/*
 * Reads the whole of a text as one 32-bit integer, by stripping blanks, sign and base prefix in
 * that order and leaving the digits to std::from_chars.
 */
#include "platform/system/StrToInt.h"

#include "platform/system/Exception.h"

#include <charconv>
#include <limits>

namespace qx {

std::int32_t StrToInt(std::string_view text)
{
    std::string_view digits = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const auto take = [&digits](std::string_view prefix) {
        const bool found = digits.starts_with(prefix);
        digits.remove_prefix(found ? prefix.size() : 0);
        return found;
    };
    const bool negative = !take("+") && take("-");
    const bool hexadecimal = take("$") || take("0x") || take("0X");

    std::uint32_t magnitude = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, hexadecimal ? 16 : 10);
    // Hexadecimal digits are taken as a bit pattern: "$FFFFFFFF" gives -1, where the same number
    // in decimal is refused. A decimal magnitude may reach 2147483648, but only after a minus.
    const std::uint32_t largest = std::numeric_limits<std::int32_t>::max() + (negative ? 1U : 0U);
    if (error != std::errc() || stop != end || (!hexadecimal && magnitude > largest)) {
        throw Exception("'" + std::string(text) + "' is not a valid integer value");
    }
    return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

} // namespace qx
