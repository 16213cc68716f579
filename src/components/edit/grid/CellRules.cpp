/*
 * Judges typed characters and finished texts by the column's text type and format. AcceptsKey
 * looks at one key together with the text and selection it meets, CheckAllType at a whole text.
 * Both take the kind of check from ChecksOf, send integers and numbers to tests of their digits,
 * and put the rest to a test of single characters.
 */
#include "components/edit/grid/CellRules.h"

#include "common/ValueChecks.h"
#include "platform/system/CodePage.h"

#include <charconv>
#include <cmath>

namespace qx {
namespace {

bool IsFloatText(std::string_view text)
{
    // from_chars takes a minus but no plus, so one plus is removed. The text +-5 keeps its plus
    // and fails instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters as in 12a, and also inf and nan, which from_chars reads.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

bool CellRules::AcceptsKey(int code, const EditedText& editor) const
{
    // A limit of 0 means none, and a selection lifts the limit because the key replaces the
    // selected text.
    if (FFormat.MaxLength != 0 && editor.SelLength == 0 && std::ssize(editor.Text) >= FFormat.MaxLength) {
        // The limit does not bind blanks and Chinese characters.
        return IsControlCode(code) || code == ' ' || IsChineseChar(code);
    }
    const CharacterCheck check = ChecksOf(FType).InCell;
    if (check == CharacterCheck::Integer) {
        return CheckInteger(code, editor);
    }
    return check == CharacterCheck::Number ? CheckNumber(code, editor) : PassesCharacterTest(*this, code, check);
}

bool CellRules::CheckAllType(std::string_view text) const
{
    const CharacterCheck check = ChecksOf(FType).InCell;
    if (check == CharacterCheck::Integer) {
        return CheckInteger(text);
    }
    if (check == CharacterCheck::Number) {
        return CheckNumber(text);
    }
    // Steps by whole characters, so the later bytes of a Chinese character are not judged on their
    // own.
    for (std::size_t position = 0; position < text.size(); position += CharLength(text, position)) {
        if (!PassesCharacterTest(*this, static_cast<unsigned char>(text[position]), check)) {
            return false;
        }
    }
    return true;
}

bool CellRules::CheckDateTime(int code)
{
    return IsControlCode(code) || IsDigitChar(code);
}

bool CellRules::CheckAccountNo(int code) const
{
    return IsControlCode(code) || (FFormat.ContainsNumber && IsDigitChar(code)) ||
           (FFormat.ContainsLetter && IsLetterChar(code));
}

bool CellRules::Fits(const NumberShape& number) const
{
    return number.IntegerDigits <= FFormat.IntLength && number.DecimalDigits <= FFormat.DecLength;
}

// A text that is too long already can only be shortened.
bool CellRules::CheckNumber(int code, const EditedText& editor) const
{
    return Fits(NumberShape(editor.Text)) ? FFormat.AllowsInNumber(code, editor) : IsControlCode(code);
}

bool CellRules::CheckNumber(std::string_view text) const
{
    const NumberShape number(text);
    return IsFloatText(text) && Fits(number) && (FFormat.CanBeNegative || !number.Negative);
}

} // namespace qx
