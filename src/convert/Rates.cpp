/*
 * Rewrites rates as text, and goes through floating point only to move between fractions and
 * percentages. DecimalToPercent rounds to a fixed count of decimals, PercentToDecimal to
 * significant digits.
 */
#include "convert/Rates.h"

#include "convert/Amounts.h"
#include "convert/DecimalText.h"

#include <array>
#include <charconv>

namespace qx {
namespace {

constexpr int PERCENT_DECIMALS = 7;
constexpr int SIGNIFICANT_DIGITS = 15;

// The shortest text of up to 15 significant digits; very small and very large values read "1.5E-7" and "1E15".
QXString GeneralNumberText(long double value)
{
    if (value == 0) {
        return "0"; // a negative zero too
    }
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, SIGNIFICANT_DIGITS);
    const std::string_view text(buffer.begin(), written.ptr);
    const std::size_t exponent = text.find('e');
    if (exponent == std::string_view::npos) {
        return text;
    }
    // LeadingInteger drops the plus sign and the leading zeros of the exponent: "e+15" becomes
    // "E15" and "e-07" becomes "E-7".
    return QXString(text.substr(0, exponent)) + 'E' + LeadingInteger(text.substr(exponent + 1));
}

} // namespace

QXString FormatINRT(std::string_view rate, bool addPercent)
{
    QXString text = rate;
    if (addPercent && !rate.empty()) {
        text += '%';
    }
    return text;
}

QXString INRTToAs400(std::string_view rate)
{
    const DecimalParts parts = SplitAtPoint(rate);
    // The fraction goes through StrPad and not Decimals, which would cut a long one.
    return WithLeadingZeros(parts.Integer, RATE_INTEGER_DIGITS) +
           StrPad(parts.Fraction, RATE_DECIMALS, '0', /*right=*/true);
}

QXString DecimalToPercent(std::string_view fraction)
{
    const QXString fixed = DoubleToString(StrFToDouble(fraction) * 100, PERCENT_DECIMALS);
    // Two steps, zeros first: "100.0000000" becomes "100." and then "100". Trimming both
    // characters at once would leave "1".
    return StrTrimRight(StrTrimRight(fixed, '0'), '.') + '%';
}

QXString PercentToDecimal(std::string_view text)
{
    if (text.size() < 2 || !text.ends_with('%')) {
        return text;
    }
    text.remove_suffix(1);
    // 0.01 has no exact binary form; rounding to 15 digits hides the error.
    return GeneralNumberText(StrToDouble(text) * 0.01L);
}

} // namespace qx
