// Byte classes and case mapping that, unlike <cctype>, do not follow the locale that QApplication sets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qx {

constexpr bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}
// How many bytes at the start of the text are ASCII. Long texts are mostly ASCII, so they are looked at eight bytes
// at a time.
inline std::size_t AsciiPrefixLength(std::string_view text)
{
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080U;
    std::size_t length = 0;
    for (std::uint64_t word = 0; length + sizeof(word) <= text.size(); length += sizeof(word)) {
        std::memcpy(&word, text.data() + length, sizeof(word));
        if ((word & HIGH_BITS) != 0) {
            break;
        }
    }
    while (length < text.size() && IsAscii(text[length])) {
        ++length;
    }
    return length;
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
