/*
 * Makes changed copies of byte texts and converts between texts and numbers. Inputs are views and
 * stay untouched; of the public functions, TrimmedView alone hands back a part of its input, so
 * its result lives only as long as that text. Both number readers take the sign off first, let
 * from_chars read an unsigned magnitude, and apply the sign last. from_chars and to_chars ignore
 * the locale, which keeps the results the same in any host.
 */
#include "types/QXString.h"

#include "platform/system/Ascii.h"
#include "types/TextConstants.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>

namespace qx {
namespace {

QXString MapBytes(std::string_view text, char (*map)(char))
{
    QXString mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

std::string_view WithoutLeading(std::string_view text, char byte)
{
    // A text of nothing but this byte gives npos, which min turns into the size: substr then
    // returns an empty view instead of throwing.
    return text.substr(std::min(text.find_first_not_of(byte), text.size()));
}

std::string_view WithoutTrailing(std::string_view text, char byte)
{
    // When no other byte is found, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(byte) + 1);
}

// Takes white space and a sign off the start of a number; true when the sign is a minus.
bool TakeSign(std::string_view& text)
{
    text.remove_prefix(std::ranges::find_if_not(text, IsAsciiSpace) - text.begin());
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative;
}

bool TakeHexPrefix(std::string_view& text)
{
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    if (found) {
        text.remove_prefix(2);
    }
    return found;
}

// from_chars only says that a number is out of range, not whether it is too large or too small.
double OutOfRangeValue(const std::string& number)
{
    // Created on the first call and kept for the life of the process. The "C" locale makes the
    // decimal sign a point, whatever setlocale has chosen.
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(number.c_str(), nullptr, plainLocale);
}

QXString JoinThreePieces(std::string_view digits, std::size_t firstLength, char separator)
{
    QXString text(digits);
    // The later separator goes in first, while the earlier position still holds: "20240131" with 4
    // and '-' becomes "202401-31", then "2024-01-31".
    text.insert(firstLength + 2, 1, separator);
    text.insert(firstLength, 1, separator);
    return text;
}

} // namespace

QXString StrUpper(std::string_view text)
{
    return MapBytes(text, ToAsciiUpper);
}

QXString StrLower(std::string_view text)
{
    return MapBytes(text, ToAsciiLower);
}

QXString StrTrim(std::string_view text)
{
    return TrimmedView(text);
}

QXString StrTrimLeft(std::string_view text, char byte)
{
    return WithoutLeading(text, byte);
}

QXString StrTrimRight(std::string_view text, char byte)
{
    return WithoutTrailing(text, byte);
}

std::string_view TrimmedView(std::string_view text)
{
    return WithoutTrailing(WithoutLeading(text, ' '), ' ');
}

QXString StrReplace(std::string_view text, std::string_view oldText, std::string_view newText)
{
    if (oldText.empty()) {
        return text;
    }
    QXString result;
    for (std::size_t found = text.find(oldText); found != std::string_view::npos; found = text.find(oldText)) {
        result.append(text.substr(0, found)).append(newText);
        // The search goes on behind the match in the input, not in the result, so "aaa" with "aa"
        // replaced by "a" gives "aa".
        text.remove_prefix(found + oldText.size());
    }
    result.append(text);
    return result;
}

QXString StrPad(std::string_view text, std::size_t width, char fill, bool right)
{
    QXString padded(text);
    if (text.size() < width) {
        padded.insert(right ? text.size() : 0, width - text.size(), fill);
    }
    return padded;
}

QXString StrSubstr(std::string_view text, std::size_t position, std::size_t count)
{
    return text.substr(position, count);
}

bool StrIsDigits(std::string_view text)
{
    return std::ranges::all_of(text, IsAsciiDigit);
}

std::int32_t StrToInteger(std::string_view text)
{
    // The prefix counts only at the very first byte: " 0x10" and "-0x10" are read as decimal and
    // give 0. Behind it a sign and a second prefix may follow, so "0x-0x10" gives -16.
    const bool hexadecimal = TakeHexPrefix(text);
    const bool negative = TakeSign(text);
    if (hexadecimal) {
        TakeHexPrefix(text);
    }
    std::uint64_t magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude, hexadecimal ? 16 : 10);
    // The cast keeps the low 32 bits, so "4294967295" and "0xFFFFFFFF" both give -1. A number too
    // large for 64 bits leaves the magnitude at 0.
    return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

double StrToDouble(std::string_view text)
{
    const bool negative = TakeSign(text);
    // from_chars would also accept "inf", "nan" and a minus of its own. Asking for a digit or a
    // point first makes these, and "--5", give 0.
    if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '.')) {
        return 0;
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::invalid_argument) {
        return 0;
    }
    if (error == std::errc::result_out_of_range) {
        // The copy ends where the number does and adds the closing zero byte that strtod_l needs.
        // "1e999" becomes infinity and "1e-999" becomes 0.
        magnitude = OutOfRangeValue({text.data(), end});
    }
    return negative ? -magnitude : magnitude;
}

QXString IntToString(std::int32_t value)
{
    return std::to_string(value);
}

QXString DoubleToString(double value, int decimals)
{
    // The largest double has 309 digits before the point, one more than max_exponent10; the sign
    // and the point make 311. The buffer therefore holds any value, and the error of to_chars
    // needs no check.
    constexpr std::size_t LONGEST_WHOLE_PART = std::numeric_limits<double>::max_exponent10 + 3;
    decimals = std::max(decimals, 0);
    QXString text(LONGEST_WHOLE_PART + decimals, '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(written.ptr - text.data());
    if (decimals == 0) {
        text += '.';
    }
    return text;
}

QXString FormatDateText(std::string_view date, std::string_view pattern)
{
    // Only the lengths and the byte at index 4 are checked, and that byte serves as both
    // separators. The date need not consist of digits.
    const bool applies = date.size() == 8 && pattern.size() == 10 && (pattern[4] == '-' || pattern[4] == '/');
    return applies ? JoinThreePieces(date, 4, pattern[4]) : QXString(date);
}

QXString FormatTimeText(std::string_view time, std::string_view pattern)
{
    const bool applies = time.size() == 6 && pattern.size() == 8 && pattern[2] == ':';
    return applies ? JoinThreePieces(time, 2, ':') : QXString(time);
}

QXString CsvQuoteField(std::string_view text)
{
    if (text.find_first_of("\",\r\n") == std::string_view::npos) {
        return text;
    }
    QXString field = "\"";
    char previous = '\0';
    for (const char byte : text) {
        if (byte == '"') {
            field += "\"\"";
        } else if (byte != '\r' && byte != '\n') {
            field += byte;
        } else if (byte == '\r' || previous != '\r') {
            // A CR writes the break at once and an LF right behind it is skipped, so CR LF, a lone
            // CR and a lone LF each give one break, while LF LF gives two.
            field += LINE_BREAK;
        }
        previous = byte;
    }
    field += '"';
    return field;
}

} // namespace qx
