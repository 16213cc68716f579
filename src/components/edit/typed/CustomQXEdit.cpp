#include "components/edit/typed/CustomQXEdit.h"

#include "components/edit/Msgpool.h"
#include "components/edit/typed/CheckTextByType.h"
#include "convert/Amounts.h"
#include "platform/system/Exception.h"
#include "platform/ui/desktop/MessageBox.h"

namespace qx {
namespace {

// A zero stays where no other digit would be left before the point.
std::string_view WithoutLeadingZeros(std::string_view integer)
{
    while (integer.size() > 1 && integer[0] == '0' && integer[1] != '.') {
        integer.remove_prefix(1);
    }
    return integer;
}

} // namespace

QXString TCustomQXEdit::GetText() const
{
    QXString shown = TCustomEdit::Text();
    return TextType() == ttCurrency && !TrimmedView(shown).empty() ? StrFToCurrency(TrimmedView(shown)) : shown;
}

void TCustomQXEdit::Check()
{
    const QXString value = StrTrim(GetText());
    if (value.empty()) {
        return;
    }
    if (const QXString code = CheckTextByType(value, TextType()); !code.empty()) {
        SetFocus();
        throw Exception(CodedMessage(code, Language()));
    }
    if (TextType() == ttCurrency) {
        SetText(CurrencyToStrF(value, 2));
    } else if (TextType() == ttInteger) {
        SetText(WithoutLeadingZeros(value));
    }
}

void TCustomQXEdit::ClearInvalidText()
{
    const QXString value = GetText();
    if (const QXString code = TrimmedView(value).empty() ? QXString() : CheckTextByType(value, TextType());
        !code.empty()) {
        Clear();
        MessageBox(CodedMessage(code, Language()), {}, MB_OK);
    }
}

void TCustomQXEdit::DoEnter()
{
    if (TextType() == ttCurrency) {
        SetText(GetText());
        SelectAll();
    }
    TCustomEdit::DoEnter();
}

void TCustomQXEdit::DoExit()
{
    Check();
    TCustomEdit::DoExit();
}

} // namespace qx
