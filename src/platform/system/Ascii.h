// Byte classes and case mapping that, unlike <cctype>, do not follow the locale that QApplication sets.
#pragma once

#include <algorithm>
#include <string_view>

namespace qx {

constexpr bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}
constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAsciiLower(char c)
{
    return c >= 'a' && c <= 'z';
}
constexpr bool IsAsciiLetter(char c)
{
    return IsAsciiUpper(c) || IsAsciiLower(c);
}
constexpr bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsAsciiControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}
constexpr char ToAsciiUpper(char c)
{
    return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToAsciiLower(char c)
{
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsAsciiText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsAscii);
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToAsciiLower(x) == ToAsciiLower(y); });
}

} // namespace qx
