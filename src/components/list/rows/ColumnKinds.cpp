#include "components/list/rows/ColumnKinds.h"

#include "components/list/rows/FixedAmount.h"
#include "convert/Amounts.h"
#include "convert/DecimalText.h"
#include "convert/Rates.h"

#include <array>

namespace qx {
namespace {

std::int64_t IntegerOf(std::string_view text)
{
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    return hexadecimal ? StrToInteger(text) : LeadingValue(text);
}

} // namespace

ColumnKind KindOfTag(int tag)
{
    using enum ColumnKind;
    constexpr std::array KINDS{Text, Integer, Amount, Amount, Integer, Rate, WholeAmount};
    return tag >= 0 && tag < std::ssize(KINDS) ? KINDS[tag] : Text;
}

std::string ShownText(std::string_view value, ColumnKind kind)
{
    switch (value.empty() ? ColumnKind::Text : kind) {
    case ColumnKind::Amount:
        return CurrencyToStrF(StrFToCurrency(value), AMOUNT_DECIMALS);
    case ColumnKind::WholeAmount:
        return CurrencyToStrF(StrFToCurrency(value), 0);
    case ColumnKind::Rate:
        return DecimalToPercent(value);
    default:
        return std::string(value);
    }
}

QXString PlainText(std::string_view shown, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Amount:
    case ColumnKind::WholeAmount:
        return StrFToCurrency(shown);
    case ColumnKind::Rate:
        return PercentToDecimal(shown);
    default:
        return shown;
    }
}

SortKey SortKeyOf(std::string_view shown, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Integer:
        return IntegerOf(shown);
    case ColumnKind::WholeAmount:
        return IntegerOf(StrFToCurrency(shown));
    case ColumnKind::Amount:
        return ToFixedAmount(shown);
    case ColumnKind::Rate:
        return shown.empty() ? 0.0 : StrFToDouble(shown.substr(0, shown.size() - 1));
    default:
        return StrUpper(shown);
    }
}

} // namespace qx
