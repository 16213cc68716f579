// The framework's string, ANSI bytes (GBK or Big5), and its text functions. All of them work byte by byte, and a
// blank is the byte 0x20 alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

class QXString : public std::string {
public:
    QXString() = default;
    QXString(const char* text) : std::string(text) {}
    QXString(std::string text) : std::string(std::move(text)) {}
    QXString(std::string_view text) : std::string(text) {}
    QXString(const char* text, size_type count) : std::string(text, count) {}
    QXString(size_type count, char fill) : std::string(count, fill) {}
};

QXString StrUpper(std::string_view text);
QXString StrLower(std::string_view text);

QXString StrTrim(std::string_view text);
QXString StrTrimLeft(std::string_view text, char byte = ' ');
QXString StrTrimRight(std::string_view text, char byte = ' ');

// StrTrim without the copy; the result points into the text.
std::string_view TrimmedView(std::string_view text);

// Inserted text is not searched again. An empty old text replaces nothing.
QXString StrReplace(std::string_view text, std::string_view oldText, std::string_view newText);

// Fills up to the width, behind the text or in front of it. A longer text is not cut.
QXString StrPad(std::string_view text, std::size_t width, char fill, bool right);

// Throws std::out_of_range for a position beyond the end.
QXString StrSubstr(std::string_view text, std::size_t position, std::size_t count = std::string_view::npos);

// True for the empty text too.
bool StrIsDigits(std::string_view text);

// These read the number at the start of the text, whatever the locale, and give 0 when there is none. An integer is
// hexadecimal after "0x"; a double is always decimal.
std::int32_t StrToInteger(std::string_view text);
double StrToDouble(std::string_view text);

QXString IntToString(std::int32_t value);

// Fixed-point text. The point is written even when no digit follows it.
QXString DoubleToString(double value, int decimals);

// Lay out "yyyymmdd" or "hhnnss" with the separator of a pattern such as "yyyy-mm-dd" or "hh:nn:ss". Any other text
// or pattern gives the text unchanged.
QXString FormatDateText(std::string_view date, std::string_view pattern);
QXString FormatTimeText(std::string_view time, std::string_view pattern);

// One field of a comma-separated text, quoted when it must be, with every line break as CR LF.
QXString CsvQuoteField(std::string_view text);

} // namespace qx

template <>
struct std::hash<qx::QXString> : std::hash<std::string> {
};
