/*
 * Spells the amount in a money edit as words on a label beside it. A change of text or currency
 * runs through Change to SpellAmount, which picks the words and then has UpdateCompanions place
 * the label and set its visibility. The label may be freed early, so it is checked before use.
 */
#include "components/edit/money/CustomMoneyEdit.h"

#include "common/ValueChecks.h"
#include "convert/ChineseAmounts.h"
#include "convert/EnglishAmounts.h"

namespace qx {

TCustomMoneyEdit::TCustomMoneyEdit(TComponent* owner) : TCustomQXLabeledEdit(owner), FWords(new TLabel(this))
{
    FWords->SetParentFont(false);
    FWords->SetCaption({});
    SetTextType(ttCurrency);
}

void TCustomMoneyEdit::SetMoneyName(std::string_view name)
{
    // Only the first three bytes count, so "USD cash" selects USD. An unknown or empty name, or
    // the currency already set, changes nothing and triggers no Change.
    if (const Currency* currency = FindCurrency(name.substr(0, 3)); currency != nullptr && currency != FCurrency) {
        FCurrency = currency;
        Change();
    }
}

void TCustomMoneyEdit::SetMoneyDisplay(bool display)
{
    FMoneyDisplay = display;
    // This also shows or hides the label, because SpellAmount ends in UpdateCompanions.
    SpellAmount();
}

void TCustomMoneyEdit::SetMoneyFont(const TFont& font)
{
    if (FWords) {
        FWords->SetFont(font);
        UpdateCompanions();
    }
}

void TCustomMoneyEdit::SetMoneyPosition(TMoneyPosition position)
{
    FMoneyPosition = position;
    UpdateCompanions();
}

void TCustomMoneyEdit::SetMoneySpacing(int spacing)
{
    FMoneySpacing = spacing;
    UpdateCompanions();
}

void TCustomMoneyEdit::Change()
{
    TCustomQXLabeledEdit::Change();
    SpellAmount();
}

// While the text is no amount, the words of the last one stay.
void TCustomMoneyEdit::SpellAmount()
{
    if (!FWords) {
        return;
    }
    const QXString amount = StrTrim(GetText());
    if (!FMoneyDisplay || amount.empty()) {
        FWords->SetCaption({});
    } else if (std::string ignored; CheckCurrency(amount, ignored)) {
        // Only ltAnsi gives English words; any other language gives Chinese ones, which also
        // depend on the currency's number.
        const QXString words =
            Language() == ltAnsi ? StrToEngUpcase(amount) : MoneyAmountToUpcase(amount, GetMoneyNumber());
        FWords->SetCaption('(' + QString::fromUtf16(FCurrency->Sign) + ')' + ToQString(words));
    }
    UpdateCompanions();
}

void TCustomMoneyEdit::UpdateCompanions()
{
    constexpr TLabelPosition SIDES[] = {lpAbove, lpBelow, lpLeft, lpRight};
    TCustomQXLabeledEdit::UpdateCompanions();
    if (FWords) {
        FWords->SetParent(Parent());
        FWords->SetVisible(Visible() && FMoneyDisplay);
        FWords->SetEnabled(Enabled());
        // The position serves as an index, so its values must run from 0 to 3 in the order of
        // SIDES.
        PlaceBeside(*FWords, *this, SIDES[FMoneyPosition], FMoneySpacing);
    }
}

} // namespace qx
