#include "components/edit/typed/TypedInput.h"

#include "common/ValueChecks.h"
#include "platform/system/Ascii.h"

namespace qx {
namespace {

bool IsControl(int code)
{
    return code > 0 && code < ' ';
}

} // namespace

void TypedInput::SetTextType(TTextType type)
{
    FEdit.SetAlignment(type == ttCurrency ? taRightJustify : taLeftJustify);
    FFormat.ApplyPreset(type);
    if (type == ttPassword) {
        FEdit.SetPasswordChar('*');
    }
    FTextType = type;
}

bool TypedInput::IsExtra(int code) const
{
    return FFormat.ContainsExtraChar && FFormat.ExtraChar.find(static_cast<char>(code)) != QXString::npos;
}

bool TypedInput::CheckString(int code) const
{
    const auto byte = static_cast<char>(code);
    return IsControl(code) || IsExtra(code) || (FFormat.ContainsNumber && IsAsciiDigit(byte)) ||
           (FFormat.ContainsLetter && IsAsciiLetter(byte)) || (FFormat.ContainsChinese && !IsAscii(byte));
}

bool TypedInput::CheckEMail(int code) const
{
    return code < 0x80 && CheckString(code);
}

bool TypedInput::CheckAccountNo(int code) const
{
    return CheckDateTime(code) || IsAsciiLetter(static_cast<char>(code)) || IsExtra(code);
}

bool TypedInput::CheckDateTime(int code)
{
    return IsControl(code) || IsAsciiDigit(static_cast<char>(code));
}

bool TypedInput::CheckNumber(int code) const
{
    const QXString text = NumberText();
    const int length = static_cast<int>(text.size());
    const int decimals = FindDecimalDigits(text);
    const int caret = FEdit.SelStart();
    const bool replacing = FEdit.SelLength() > 0;
    const bool negative = text.starts_with('-');
    const bool beforeSign = negative && caret == 0 && !replacing;

    if (code == '.') {
        return decimals < 0 && !beforeSign;
    }
    if (code == '-') {
        return FFormat.CanBeNegative && (!negative || (caret == 0 && replacing));
    }
    if (!IsAsciiDigit(static_cast<char>(code))) {
        return IsControl(code);
    }
    if (decimals >= 0 && caret >= length - decimals) {
        return replacing || decimals < FFormat.DecLength;
    }
    const int wholeDigits = length - (decimals + 1) - (negative ? 1 : 0);
    return !beforeSign && (replacing || wholeDigits < FFormat.IntLength);
}

int TypedInput::FindDecimalDigits(std::string_view text)
{
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? -1 : static_cast<int>(text.size() - point - 1);
}

bool TypedInput::CheckCharacter(int code, TTextType type) const
{
    switch (type) {
    case ttString:
    case ttDigit:
    case ttSwift:
    case ttCltnbr:
        return CheckString(code);
    case ttInteger:
        return CheckInteger(code);
    case ttNumber:
    case ttCurrency:
    case ttInterestRate:
        return CheckNumber(code);
    case ttDateTime:
    case ttDate:
    case ttTime:
    case ttTelephone:
    case ttMobilePhone:
    case ttPassword:
        return CheckDateTime(code);
    case ttEmail:
        return CheckEMail(code);
    case ttAccountNo:
        return CheckAccountNo(code);
    default:
        return true;
    }
}

// A point typed into an integer field passes: dropping it would turn 20000000.00 into a hundred times as much.
bool TypedInput::AcceptsTyped(std::string_view character) const
{
    return CheckCharacter(static_cast<unsigned char>(character.front()), FTextType == ttInteger ? ttNumber : FTextType);
}

bool TypedInput::CheckAllType(std::string_view text, TTextType type) const
{
    if (std::string ignored; type == ttBankName) {
        return qx::CheckBankName(text, ignored);
    }
    if (type == ttSwift) {
        return IsSwiftText(text);
    }
    for (std::size_t position = 0; position < text.size(); position += CharLength(text, position)) {
        if (!CheckCharacter(static_cast<signed char>(text[position]), type)) {
            return false;
        }
    }
    return true;
}

} // namespace qx
