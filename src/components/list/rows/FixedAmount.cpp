/*
 * Reads decimal text into whole ten-thousandths, adds such amounts with an overflow check and
 * writes them with two decimals. The arithmetic is on integers throughout, and both writers reduce
 * an amount to cents before CentsText sets the point.
 */
#include "components/list/rows/FixedAmount.h"

#include "convert/Amounts.h"
#include "convert/DecimalText.h"
#include "platform/system/Exception.h"

namespace qx {
namespace {

constexpr std::size_t FIXED_DECIMALS = 4;
constexpr FixedAmount CENT = 100;

QXString CentsText(std::int64_t cents)
{
    // Pads to one digit more than the decimals, so that one stands before the point: 5 cents
    // become "005", then "0.05".
    QXString digits = WithLeadingZeros(std::to_string(std::abs(cents)), AMOUNT_DECIMALS + 1);
    digits.insert(digits.size() - AMOUNT_DECIMALS, ".");
    return CurrencyToStrF(cents < 0 ? "-" + digits : digits, AMOUNT_DECIMALS);
}

} // namespace

FixedAmount ToFixedAmount(std::string_view text)
{
    const QXString plain = StrFToCurrency(TrimmedView(text));
    const DecimalParts parts = SplitAtPoint(WithoutSign(plain));
    if (!StrIsDigits(parts.Integer) || !StrIsDigits(parts.Fraction)) {
        return 0;
    }
    // The fifth decimal decides: 1.23456 gives 12345 and 1 more, so 12346. The sign is applied
    // last, so halves round away from zero.
    const bool roundsUp = parts.Fraction.size() > FIXED_DECIMALS && parts.Fraction[FIXED_DECIMALS] >= '5';
    const FixedAmount magnitude =
        AddAmounts(LeadingValue(QXString(parts.Integer) + parts.Decimals(FIXED_DECIMALS)), roundsUp ? 1 : 0);
    return plain.starts_with('-') ? -magnitude : magnitude;
}

FixedAmount AddAmounts(FixedAmount a, FixedAmount b)
{
    FixedAmount sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw Exception("The total is too large to be shown.");
    }
    return sum;
}

QXString CutAmountText(FixedAmount amount)
{
    return CentsText(amount / CENT);
}

QXString RoundedAmountText(FixedAmount amount)
{
    // The remainder lies between -99 and 99, so dividing it by 50 gives -1, 0 or 1: 149 stays 1
    // cent, 150 becomes 2 and -150 becomes -2.
    return CentsText(amount / CENT + amount % CENT / (CENT / 2));
}

} // namespace qx
