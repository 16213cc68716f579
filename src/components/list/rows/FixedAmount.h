// Amounts as whole ten-thousandths in 64 bits, so that sums and comparisons are exact.
#pragma once

#include "types/QXString.h"

namespace qx {

using FixedAmount = std::int64_t;

// Reads plain or grouped decimal text, rounding beyond four decimals. Whatever is no amount counts 0.
FixedAmount ToFixedAmount(std::string_view text);

// Throws Exception when the sum does not fit.
FixedAmount AddAmounts(FixedAmount a, FixedAmount b);

// Grouped and with two decimals; the others are cut, or rounded.
QXString CutAmountText(FixedAmount amount);
QXString RoundedAmountText(FixedAmount amount);

} // namespace qx
