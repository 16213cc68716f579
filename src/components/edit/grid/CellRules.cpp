#include "components/edit/grid/CellRules.h"

#include "common/ValueChecks.h"
#include "platform/system/CodePage.h"

#include <charconv>
#include <cmath>

namespace qx {
namespace {

struct NumberShape {
    explicit NumberShape(std::string_view text)
        : Negative(text.starts_with('-')), Point(static_cast<int>(std::min(text.find('.'), text.size()))),
          HasPoint(Point < std::ssize(text)), IntegerDigits(Point - (Negative ? 1 : 0)),
          DecimalDigits(HasPoint ? static_cast<int>(text.size()) - Point - 1 : 0)
    {
    }

    bool Fits(const TColumnFormat& format) const
    {
        return IntegerDigits <= format.IntLength && DecimalDigits <= format.DecLength;
    }

    bool Negative;
    int Point; // the text's length when it has none
    bool HasPoint;
    int IntegerDigits;
    int DecimalDigits;
};

bool IsControlCode(int code)
{
    return code > 0 && code < ' ';
}

bool IsFloatText(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

bool CellRules::AcceptsKey(int code, const CellEditor& editor) const
{
    if (FFormat.MaxLength != 0 && editor.SelLength == 0 && std::ssize(editor.Text) >= FFormat.MaxLength) {
        // The limit has never bound blanks and Chinese characters.
        return IsControlCode(code) || code == ' ' || IsChineseChar(code);
    }
    if (IsNumeric()) {
        return (FType != ttInteger || code != '.') && CheckNumber(code, editor);
    }
    return CheckCharacter(code);
}

bool CellRules::CheckAllType(std::string_view text) const
{
    if (IsNumeric()) {
        return CheckNumber(text);
    }
    for (std::size_t position = 0; position < text.size(); position += CharLength(text, position)) {
        if (!CheckCharacter(static_cast<unsigned char>(text[position]))) {
            return false;
        }
    }
    return true;
}

bool CellRules::IsNumeric() const
{
    return FType == ttInteger || FType == ttNumber || FType == ttCurrency || FType == ttInterestRate;
}

bool CellRules::CheckCharacter(int code) const
{
    switch (FType) {
    case ttString:
    case ttCltnbr:
    case ttEmail:
        return CheckString(code);
    case ttAccountNo:
        return CheckAccountNo(code);
    case ttDateTime:
    case ttDate:
    case ttTime:
    case ttTelephone:
    case ttMobilePhone:
    case ttPassword:
        return IsControlCode(code) || IsDigitChar(code);
    default:
        return true;
    }
}

bool CellRules::CheckString(int code) const
{
    if (IsChineseChar(code)) {
        return FFormat.ContainsChinese;
    }
    return CheckAccountNo(code) ||
           (FFormat.ContainsExtraChar && IsExtraChar(static_cast<char>(code), FFormat.ExtraChar));
}

bool CellRules::CheckAccountNo(int code) const
{
    return IsControlCode(code) || (FFormat.ContainsNumber && IsDigitChar(code)) ||
           (FFormat.ContainsLetter && IsLetterChar(code));
}

bool CellRules::CheckNumber(int code, const CellEditor& editor) const
{
    const NumberShape number(editor.Text);
    if (IsControlCode(code) || !number.Fits(FFormat)) {
        return IsControlCode(code);
    }
    const bool replaces = editor.SelLength > 0;
    const bool beforeSign = number.Negative && editor.SelStart == 0 && !replaces;
    if (IsDigitChar(code)) {
        const bool hasRoom = editor.SelStart <= number.Point ? number.IntegerDigits < FFormat.IntLength
                                                             : number.DecimalDigits < FFormat.DecLength;
        return !beforeSign && (hasRoom || replaces);
    }
    if (code == '.') {
        return !beforeSign && !number.HasPoint;
    }
    return code == '-' && FFormat.CanBeNegative && (!number.Negative || (editor.SelStart == 0 && replaces));
}

bool CellRules::CheckNumber(std::string_view text) const
{
    const NumberShape number(text);
    return IsFloatText(text) && number.Fits(FFormat) && (FFormat.CanBeNegative || !number.Negative) &&
           (FType != ttInteger || !number.HasPoint);
}

} // namespace qx
