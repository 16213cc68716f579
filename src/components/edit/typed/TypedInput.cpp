#include "components/edit/typed/TypedInput.h"

#include "common/ValueChecks.h"
#include "platform/system/Ascii.h"

namespace qx {

void TypedInput::SetTextType(TTextType type)
{
    FEdit.SetAlignment(type == ttCurrency ? taRightJustify : taLeftJustify);
    FFormat.ApplyPreset(type);
    if (type == ttPassword) {
        FEdit.SetPasswordChar('*');
    }
    FTextType = type;
}

bool TypedInput::CheckString(int code) const
{
    return FFormat.AllowsInText(code);
}

bool TypedInput::CheckEMail(int code) const
{
    return code < 0x80 && CheckString(code);
}

bool TypedInput::CheckAccountNo(int code) const
{
    return CheckDateTime(code) || IsAsciiLetter(static_cast<char>(code)) || FFormat.AllowsExtra(code);
}

bool TypedInput::CheckDateTime(int code)
{
    return IsControlCode(code) || IsAsciiDigit(static_cast<char>(code));
}

bool TypedInput::CheckNumber(int code) const
{
    return FFormat.AllowsInNumber(code, {NumberText(), FEdit.SelStart(), FEdit.SelLength()});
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
