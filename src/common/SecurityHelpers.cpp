#include "common/SecurityHelpers.h"

#include "platform/system/Identifiers.h"

#include <algorithm>
#include <cstdlib>

namespace qx {
namespace {

constexpr std::uint32_t BYTE_VALUES = 256;
constexpr int DEFAULT_RANDOM_BOUND = 10;
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr std::string_view KEY_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

bool AdvancesBy(std::string_view text, int step)
{
    const auto breaksRun = [step](signed char a, signed char b) { return b - a != step; };
    return std::ranges::adjacent_find(text, breaksRun) == text.end();
}

template <typename Generator>
QXString GenerateText(int length, Generator next)
{
    QXString text(std::max(length, 0), '\0');
    std::ranges::generate(text, next);
    return text;
}

} // namespace

QXString CheckSum(std::string_view text)
{
    std::uint32_t sum = 0;
    for (const unsigned char byte : text) {
        sum += byte;
    }
    QXString result;
    for (const int shift : {24, 16, 8, 0}) {
        const auto byte = static_cast<unsigned char>(sum >> shift);
        if (byte > ' ') {
            result += {static_cast<char>(byte), '0'};
        } else {
            result += {'0', static_cast<char>(byte + ' ')};
        }
    }
    return result;
}

QXString String2BCD(std::string_view text)
{
    QXString digits;
    for (const unsigned char byte : text) {
        digits += {HEX_DIGITS[byte / HEX_DIGITS.size()], HEX_DIGITS[byte % HEX_DIGITS.size()]};
    }
    return digits;
}

bool IsSimplePasswd(std::string_view text)
{
    return AdvancesBy(text, 0) || AdvancesBy(text, 1) || AdvancesBy(text, -1);
}

QXString MakeRandom(int length)
{
    return GenerateText(length, [] { return static_cast<char>(SecureRandom(BYTE_VALUES)); });
}

int MakeRandomInt(int bound)
{
    const std::int64_t magnitude = bound == 0 ? DEFAULT_RANDOM_BOUND : std::abs(std::int64_t{bound});
    return static_cast<int>(SecureRandom(static_cast<std::uint32_t>(magnitude)));
}

QXString MakeRandomKey(int length, bool)
{
    return GenerateText(length, [] { return KEY_ALPHABET[SecureRandom(KEY_ALPHABET.size())]; });
}

} // namespace qx
