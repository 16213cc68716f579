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

bool TypedInput::Passes(int code, CharacterCheck check) const
{
    if (check == CharacterCheck::Number) {
        return CheckNumber(code);
    }
    return check == CharacterCheck::Integer ? CheckInteger(code) : PassesCharacterTest(*this, code, check);
}

bool TypedInput::AcceptsTyped(std::string_view character) const
{
    return Passes(static_cast<unsigned char>(character.front()), ChecksOf(FTextType).Typed);
}

bool TypedInput::CheckAllType(std::string_view text, TTextType type) const
{
    const CharacterCheck check = ChecksOf(type).Pasted;
    if (std::string ignored; check == CharacterCheck::BankName) {
        return qx::CheckBankName(text, ignored);
    }
    if (check == CharacterCheck::Swift) {
        return IsSwiftText(text);
    }
    for (std::size_t position = 0; position < text.size(); position += CharLength(text, position)) {
        if (!Passes(static_cast<signed char>(text[position]), check)) {
            return false;
        }
    }
    return true;
}

} // namespace qx
