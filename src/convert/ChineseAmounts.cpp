#include "convert/ChineseAmounts.h"

#include "convert/Amounts.h"
#include "convert/ChineseNumerals.h"
#include "convert/DecimalText.h"
#include "platform/system/Ascii.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

using Unit = WordPair CurrencyWords::*;

struct CurrencyUnits {
    std::string_view Code;
    Unit Main;
    Unit Tenths;     // without it, both decimals are one number of hundredths
    Unit Hundredths; // without it, the decimals are not written
};

constexpr auto KNOWN_CURRENCIES = std::to_array<CurrencyUnits>({
    {"", &CurrencyWords::Yuan, &CurrencyWords::Jiao, &CurrencyWords::Fen},
    {"10", &CurrencyWords::Yuan, &CurrencyWords::Jiao, &CurrencyWords::Fen},
    {"32", &CurrencyWords::Dollar, nullptr, &CurrencyWords::Cent},
    {"35", &CurrencyWords::Euro, nullptr, &CurrencyWords::Fen},
    {"43", &CurrencyWords::Pound, nullptr, &CurrencyWords::Penny},
    {"65", &CurrencyWords::Yuan, nullptr, nullptr},
    {"85", &CurrencyWords::Krone, nullptr, &CurrencyWords::Ore},
    {"87", &CurrencyWords::Franc, nullptr, &CurrencyWords::Fen},
    {"88", &CurrencyWords::Krone, nullptr, &CurrencyWords::Ore},
});
constexpr CurrencyUnits OTHER_CURRENCY{"", &CurrencyWords::Yuan, nullptr, &CurrencyWords::Fen};

const CurrencyUnits& UnitsOf(std::string_view code)
{
    const auto* const found = std::ranges::find(KNOWN_CURRENCIES, code, &CurrencyUnits::Code);
    return found != KNOWN_CURRENCIES.end() ? *found : OTHER_CURRENCY;
}

const WordPair& UnitWord(Unit unit)
{
    return Words().Currencies.*unit;
}

QXString IntegerWords(const NumeralWriter& writer, const CurrencyUnits& units, std::string_view integer)
{
    QXString text = writer.Integer(integer);
    if (integer.back() == '0' ? LeadingValue(integer) > 1 : IsAsciiDigit(integer.back())) {
        text += writer.Word(UnitWord(units.Main));
    }
    return text;
}

QXString FractionWords(const NumeralWriter& writer, const CurrencyUnits& units, std::string_view hostAmount)
{
    if (units.Hundredths == nullptr) {
        return {};
    }
    const char tenths = hostAmount[AMOUNT_INTEGER_DIGITS];
    const char hundredths = WithoutOverpunch(hostAmount.back());
    QXString last = writer.Counted(hundredths, UnitWord(units.Hundredths));
    if (tenths == '0' && hundredths != '0' && LeadingValue(hostAmount.substr(0, AMOUNT_INTEGER_DIGITS)) > 0) {
        return writer.Digit('0') + last;
    }
    if (units.Tenths != nullptr) {
        return writer.Counted(tenths, UnitWord(units.Tenths)) + last;
    }
    const QXString tens = writer.Counted(tenths, Words().Places.CapitalTen());
    if (!tens.empty() && last.empty()) {
        last = writer.Word(UnitWord(units.Hundredths));
    }
    return tens + last;
}

QXString AmountWords(std::string_view hostAmount, std::string_view currencyCode, bool withMinus)
{
    if (hostAmount.size() > HOST_AMOUNT_LENGTH) {
        return {};
    }
    const NumeralWriter writer(/*capital=*/true);
    const CurrencyUnits& units = UnitsOf(currencyCode);
    const QXString field = WithLeadingZeros(hostAmount, HOST_AMOUNT_LENGTH);
    const QXString integer = IntegerWords(writer, units, field.substr(0, AMOUNT_INTEGER_DIGITS));
    const QXString fraction = FractionWords(writer, units, field);
    const QXString& whole = writer.Word(Words().Places.Whole);
    if (integer.empty() && fraction.empty()) {
        return writer.Digit('0') + writer.Word(UnitWord(units.Main)) + whole;
    }
    const QXString sign = withMinus ? writer.Word(Words().Numerals.Minus) : QXString();
    return sign + integer + (fraction.empty() ? whole : fraction);
}

} // namespace

QXString As400ToUpcase(std::string_view hostAmount, std::string_view currencyCode)
{
    return AmountWords(hostAmount, currencyCode, /*withMinus=*/false);
}

QXString StrToUpcase(std::string_view currency, std::string_view currencyCode)
{
    return As400ToUpcase(CurrencyToAs400(currency), currencyCode);
}

QXString AmountToUpcase(std::string_view currency, std::string_view currencyCode)
{
    return AmountWords(CurrencyToAs400(currency), currencyCode, currency.starts_with('-'));
}

// The sign is the one that StrToCurrency reads, which may follow blanks.
QXString MoneyAmountToUpcase(std::string_view typed, std::string_view currencyCode)
{
    const QXString currency = StrToCurrency(typed);
    return AmountWords(CurrencyToAs400(currency), currencyCode, currency.starts_with('-'));
}

} // namespace qx
