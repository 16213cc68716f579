// The amount edit that spells its amount.
#pragma once

#include "components/edit/money/CustomMoneyEdit.h"

namespace qx {

// Adds no code to its base: it inherits the constructors and publishes the settings of the spelled
// amount, with the accessors of MoneyFont and MoneyName given by name.
class TQXMoneyEdit : public TCustomMoneyEdit {
    Q_OBJECT
    QX_PUBLISH(bool, MoneyDisplay)
    QX_PUBLISH(qx::TMoneyPosition, MoneyPosition)
    QX_PUBLISH(int, MoneySpacing)
    Q_PROPERTY(qx::TFont MoneyFont READ GetMoneyFont WRITE SetMoneyFont)
    Q_PROPERTY(std::string MoneyName READ GetMoneyName WRITE SetMoneyName)

public:
    using TCustomMoneyEdit::TCustomMoneyEdit;
};

} // namespace qx
