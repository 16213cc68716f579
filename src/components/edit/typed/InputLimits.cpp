#include "components/edit/typed/InputLimits.h"

#include "platform/system/Ascii.h"

namespace qx {

NumberShape::NumberShape(std::string_view text)
    : Negative(text.starts_with('-')), Point(static_cast<int>(std::min(text.find('.'), text.size()))),
      HasPoint(Point < std::ssize(text)), IntegerDigits(Point - (Negative ? 1 : 0)),
      DecimalDigits(HasPoint ? static_cast<int>(text.size()) - Point - 1 : 0)
{
}

bool InputLimits::AllowsExtra(int code) const
{
    return ContainsExtraChar && ExtraChar.find(static_cast<char>(code)) != QXString::npos;
}

bool InputLimits::AllowsInText(int code) const
{
    const auto byte = static_cast<char>(code);
    return IsControlCode(code) || AllowsExtra(code) || (ContainsNumber && IsAsciiDigit(byte)) ||
           (ContainsLetter && IsAsciiLetter(byte)) || (ContainsChinese && !IsAscii(byte));
}

bool InputLimits::AllowsInNumber(int code, const EditedText& edited) const
{
    const NumberShape number(edited.Text);
    const bool replacing = edited.SelLength > 0;
    const bool beforeSign = number.Negative && edited.SelStart == 0 && !replacing;
    if (IsAsciiDigit(static_cast<char>(code))) {
        const bool inDecimals = number.HasPoint && edited.SelStart > number.Point;
        const bool hasRoom = inDecimals ? number.DecimalDigits < DecLength : number.IntegerDigits < IntLength;
        return !beforeSign && (hasRoom || replacing);
    }
    if (code == '.') {
        return !beforeSign && !number.HasPoint;
    }
    if (code == '-') {
        return CanBeNegative && (!number.Negative || (edited.SelStart == 0 && replacing));
    }
    return IsControlCode(code);
}

} // namespace qx
