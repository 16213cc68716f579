/*
 * Takes decimal numbers apart and pads or trims them as text, so that no digit is lost to floating
 * point. LeadingValue builds on LeadingInteger, and that on the helpers for signs and zeros.
 */
#include "convert/DecimalText.h"

#include "platform/system/Ascii.h"

#include <algorithm>
#include <charconv>

namespace qx {

bool DecimalParts::AreDigitsWithin(std::size_t integerDigits, std::size_t decimals) const
{
    return Integer.size() <= integerDigits && Fraction.size() <= decimals && StrIsDigits(Integer) &&
           StrIsDigits(Fraction);
}

QXString DecimalParts::Decimals(std::size_t count) const
{
    return StrPad(Fraction.substr(0, count), count, '0', /*right=*/true);
}

DecimalParts SplitAtPoint(std::string_view text)
{
    // "1.2.3" splits into "1" and "2.3", which AreDigitsWithin then refuses for its second point.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, point), text.substr(point + 1)};
}

std::string_view WithoutSign(std::string_view text)
{
    return text.starts_with('-') || text.starts_with('+') ? text.substr(1) : text;
}

QXString WithLeadingZeros(std::string_view text, std::size_t width)
{
    return StrPad(text, width, '0', /*right=*/false);
}

QXString WithoutLeadingZeros(std::string_view text)
{
    // Trimming "000" leaves nothing, and the width of 1 puts one zero back.
    return WithLeadingZeros(StrTrimLeft(text, '0'), 1);
}

QXString LeadingInteger(std::string_view text)
{
    const std::string_view number(std::ranges::find_if_not(text, IsAsciiSpace), text.end());
    const std::string_view magnitude = WithoutSign(number);
    QXString integer = WithoutLeadingZeros({magnitude.begin(), std::ranges::find_if_not(magnitude, IsAsciiDigit)});
    // The sign is read from number, as magnitude no longer has it: "-007.5" gives "-7", but "-0"
    // gives "0".
    if (number.starts_with('-') && integer != "0") {
        integer.insert(0, 1, '-');
    }
    return integer;
}

std::int64_t LeadingValue(std::string_view text)
{
    const QXString integer = LeadingInteger(text);
    std::int64_t value = 0;
    // from_chars leaves value alone when the number is out of range, hence the 0 set before.
    std::from_chars(integer.data(), integer.data() + integer.size(), value);
    return value;
}

} // namespace qx
