#include "convert/Amounts.h"

#include "convert/DecimalText.h"
#include "platform/system/Ascii.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace qx {
namespace {

constexpr std::size_t SIGN_POSITION = HOST_AMOUNT_LENGTH - 1;
constexpr char OVERPUNCHED_ZERO = '}';
constexpr char OVERPUNCH_OFFSET = 'J' - '1';
constexpr std::size_t GROUP_LENGTH = 3;

bool IsOverpunched(char last)
{
    return IsAscii(last) && last >= 'J';
}

char WithOverpunch(char digit)
{
    return digit == '0' ? OVERPUNCHED_ZERO : static_cast<char>(digit + OVERPUNCH_OFFSET);
}

QXString Grouped(std::string_view integer)
{
    QXString grouped;
    for (std::size_t position = 0; position < integer.size(); ++position) {
        if (position > 0 && (integer.size() - position) % GROUP_LENGTH == 0) {
            grouped += ',';
        }
        grouped += integer[position];
    }
    return grouped;
}

QXString JoinAmount(bool negative, std::string_view integer, std::string_view decimals)
{
    QXString amount = negative ? "-" : "";
    amount += integer;
    if (!decimals.empty()) {
        amount.append(".").append(decimals);
    }
    return amount;
}

// Only a minus counts as a sign here.
DecimalParts SplitMagnitude(std::string_view currency)
{
    return SplitAtPoint(currency.substr(currency.starts_with('-') ? 1 : 0));
}

} // namespace

QXString As400ToCurrency(std::string_view hostAmount)
{
    if (hostAmount.size() < AMOUNT_INTEGER_DIGITS) {
        throw std::out_of_range("The host amount is too short.");
    }
    const bool negative = hostAmount.size() > SIGN_POSITION && IsOverpunched(hostAmount[SIGN_POSITION]);
    QXString decimals = hostAmount.substr(AMOUNT_INTEGER_DIGITS, AMOUNT_DECIMALS);
    if (negative) {
        decimals.back() = WithoutOverpunch(decimals.back());
    }
    return JoinAmount(negative, WithoutLeadingZeros(hostAmount.substr(0, AMOUNT_INTEGER_DIGITS)), decimals);
}

QXString As400ToStrF(std::string_view hostAmount)
{
    return CurrencyToStrF(As400ToCurrency(hostAmount), AMOUNT_DECIMALS);
}

QXString CurrencyToAs400(std::string_view currency)
{
    const DecimalParts parts = SplitMagnitude(currency);
    QXString hostAmount = WithLeadingZeros(parts.Integer, AMOUNT_INTEGER_DIGITS) + parts.Decimals(AMOUNT_DECIMALS);
    if (currency.starts_with('-')) {
        hostAmount[SIGN_POSITION] = WithOverpunch(hostAmount[SIGN_POSITION]);
    }
    return hostAmount;
}

QXString StrFToAs400(std::string_view grouped)
{
    return CurrencyToAs400(StrFToCurrency(grouped));
}

QXString CurrencyToStrF(std::string_view currency, int decimals)
{
    if (decimals < 0) {
        throw std::length_error("The count of decimals is negative.");
    }
    const std::string_view magnitude = WithoutSign(currency);
    const DecimalParts parts = SplitAtPoint(magnitude);
    const std::string_view integer = currency.empty() || magnitude.starts_with('.') ? "0" : parts.Integer;
    return JoinAmount(currency.starts_with('-'), Grouped(integer), parts.Decimals(decimals));
}

QXString StrFToCurrency(std::string_view grouped)
{
    QXString currency = WithoutLeadingZeros(StrReplace(grouped, ",", ""));
    if (currency.starts_with('.')) {
        currency.insert(0, 1, '0');
    }
    return currency;
}

QXString StrToCurrency(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    QXString currency = StrFToCurrency(text);
    // Blanks before the minus do not hide it: " -0.5" is as negative as " -12.5".
    const auto sign = std::ranges::find_if_not(currency, IsAsciiSpace);
    const bool negative = sign != currency.end() && *sign == '-';
    if (negative) {
        currency.erase(currency.begin(), std::next(sign));
    }
    // Only the leading integer of the part before the point counts, so a plus, blanks and whatever follows the
    // digits go, while the decimals are taken byte by byte as they stand.
    const DecimalParts parts = SplitAtPoint(currency);
    return JoinAmount(negative, LeadingInteger(parts.Integer), parts.Decimals(AMOUNT_DECIMALS));
}

double CurrencyToDouble(std::string_view currency)
{
    return StrToDouble(currency);
}

double StrFToDouble(std::string_view grouped)
{
    return CurrencyToDouble(StrFToCurrency(grouped));
}

QXString GetCurInteger(std::string_view hostAmount)
{
    return WithoutLeadingZeros(WithLeadingZeros(hostAmount, HOST_AMOUNT_LENGTH).substr(0, AMOUNT_INTEGER_DIGITS));
}

char WithoutOverpunch(char last)
{
    if (!IsOverpunched(last)) {
        return last;
    }
    return last == OVERPUNCHED_ZERO ? '0' : static_cast<char>(last - OVERPUNCH_OFFSET);
}

} // namespace qx
