#include "types/QXDateTime.h"

#include "platform/system/Clock.h"

namespace qx {
namespace {

// The short forms of the system locales that go with the two Chinese code pages.
constexpr char SYSTEM_DATE_PATTERN[] = "yyyy/m/d";
constexpr char SYSTEM_TIME_PATTERN[] = "hh:nn";

// The text's bytes at the places where the shape has a "d"; nothing unless they are all digits.
QXString DigitsByShape(std::string_view text, std::string_view shape)
{
    if (text.size() != shape.size()) {
        return {};
    }
    QXString digits;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd') {
            digits += text[i];
        }
    }
    return StrIsDigits(digits) ? digits : QXString();
}

} // namespace

QXDateTime::QXDateTime(std::string_view text, bool separated, bool dateOnly)
{
    const std::string_view shape = dateOnly ? "dddddddd" : separated ? "dddd-dd-dd dd:dd:dd" : "dddddddddddddd";
    const QXString digits = StrPad(DigitsByShape(text, shape), 14, '0', true);
    Year = StrToInteger(digits.substr(0, 4));
    Month = StrToInteger(digits.substr(4, 2));
    Day = StrToInteger(digits.substr(6, 2));
    Hour = StrToInteger(digits.substr(8, 2));
    Minute = StrToInteger(digits.substr(10, 2));
    Second = StrToInteger(digits.substr(12, 2));
}

QXString QXDateTime::ToString() const
{
    return FormatDateTime("yyyy-mm-dd hh:nn:ss", {Year, Month, Day, Hour, Minute, Second});
}

QXString GetSysDateText()
{
    return FormatDateTime(SYSTEM_DATE_PATTERN, Now());
}

QXString GetSysTimeText()
{
    return FormatDateTime(SYSTEM_TIME_PATTERN, Now());
}

QXString GetSysDateTimeText()
{
    const TDateTime now = Now();
    return FormatDateTime(SYSTEM_DATE_PATTERN, now) + ' ' + FormatDateTime(SYSTEM_TIME_PATTERN, now);
}

} // namespace qx
