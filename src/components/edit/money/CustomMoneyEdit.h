// A labelled edit for an amount, with a second label that spells the amount in words behind the currency's sign.
#pragma once

#include "components/edit/money/Currencies.h"
#include "components/edit/typed/CustomQXLabeledEdit.h"

namespace qx {

enum TMoneyPosition : int { mpAbove, mpBelow, mpLeft, mpRight };

class TCustomMoneyEdit : public TCustomQXLabeledEdit {
    Q_OBJECT

public:
    explicit TCustomMoneyEdit(TComponent* owner);

    // The three-letter code, "RMB" at first. A name that does not begin with a known code changes nothing.
    QXString GetMoneyName() const { return FCurrency->Code; }
    void SetMoneyName(std::string_view name);
    QXString GetMoneyNumber() const { return FCurrency->Number; }

    // The label with the words.
    TLabel* MoneyLabel() const { return FWords; }
    bool MoneyDisplay() const { return FMoneyDisplay; }
    void SetMoneyDisplay(bool display);
    TFont GetMoneyFont() const { return FWords ? FWords->Font() : TFont(); }
    void SetMoneyFont(const TFont& font);
    TMoneyPosition MoneyPosition() const { return FMoneyPosition; }
    void SetMoneyPosition(TMoneyPosition position);
    int MoneySpacing() const { return FMoneySpacing; }
    void SetMoneySpacing(int spacing);

protected:
    void Change() override;
    void UpdateCompanions() override;

private:
    void SpellAmount();

    QPointer<TLabel> FWords;
    const Currency* FCurrency = FindCurrency("RMB");
    bool FMoneyDisplay = true;
    TMoneyPosition FMoneyPosition = mpRight;
    int FMoneySpacing = 8;
};

} // namespace qx
