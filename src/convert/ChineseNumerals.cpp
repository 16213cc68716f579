#include "convert/ChineseNumerals.h"

#include "convert/DecimalText.h"
#include "platform/system/Ascii.h"

namespace qx {
namespace {

constexpr std::size_t TEN_THOUSANDS = 4;
constexpr std::size_t HUNDRED_MILLIONS = 8;
constexpr std::size_t GROUP_LENGTH = 4;

std::size_t PositionOf(std::string_view digits, std::size_t power)
{
    return digits.size() - 1 - power;
}

std::int64_t PowerOfTen(std::size_t power)
{
    return power == 0 ? 1 : 10 * PowerOfTen(power - 1);
}

// For a place that holds a zero. The place of 万 looks no further than its own group.
bool HasDigitsAbove(std::string_view digits, std::size_t power)
{
    switch (power) {
    case TEN_THOUSANDS:
        return StrToInteger(digits.substr(PositionOf(digits, HUNDRED_MILLIONS - 1), GROUP_LENGTH - 1)) != 0;
    case HUNDRED_MILLIONS:
        return LeadingValue(digits) >= PowerOfTen(power + 1);
    default:
        return LeadingValue(digits) > PowerOfTen(power);
    }
}

} // namespace

QXString Change_to_Ucase(char digit, bool capital)
{
    return NumeralWriter(capital).Digit(digit);
}

QXString Change_to_Ucase(std::string_view digits, bool capital)
{
    return NumeralWriter(capital).Digits(digits);
}

QXString IntToUpcase(std::int32_t number)
{
    const NumeralWriter writer(/*capital=*/false);
    if (number == 0) {
        return writer.Digit('0');
    }
    const QXString magnitude = writer.Integer(WithoutSign(IntToString(number)));
    return number < 0 ? QXString(writer.Word(Words().Numerals.Minus) + magnitude) : magnitude;
}

QXString NumeralWriter::Digit(char digit) const
{
    if (!IsAsciiDigit(digit)) {
        return {};
    }
    const NumeralWords& numerals = Words().Numerals;
    if (digit == '0') {
        return Word(numerals.Zero);
    }
    return Word((FCapital ? numerals.Capital : numerals.Small)[digit - '1']);
}

QXString NumeralWriter::Digits(std::string_view digits) const
{
    QXString text;
    for (const char digit : digits) {
        text += Digit(digit);
    }
    return text;
}

QXString NumeralWriter::Counted(char digit, const WordPair& unit) const
{
    if (digit == '0' || !IsAsciiDigit(digit)) {
        return {};
    }
    return Digit(digit) + Word(unit);
}

QXString NumeralWriter::Integer(std::string_view digits) const
{
    const QXString field = WithLeadingZeros(digits, AMOUNT_INTEGER_DIGITS);
    QXString text;
    for (std::size_t power = AMOUNT_INTEGER_DIGITS - 1; power > 0; --power) {
        const char digit = field[PositionOf(field, power)];
        text += digit == '0' ? ZeroPlace(field, power) : Counted(digit, PlaceWord(power));
    }
    if (field.back() != '0') {
        text += Digit(field.back());
    }
    return text;
}

const WordPair& NumeralWriter::PlaceWord(std::size_t power) const
{
    const PlaceWords& places = Words().Places;
    if (const std::size_t inGroup = power % GROUP_LENGTH; inGroup > 0) {
        return (FCapital ? places.Capital : places.Small)[inGroup - 1];
    }
    return power == HUNDRED_MILLIONS ? places.HundredMillion : places.TenThousand;
}

// A run of zeros is written as one 零 at its lowest place, and a group that ends in zero keeps its 万 or 亿. Unlike in
// the textbook, a 万 group of zeros alone leaves no 零 behind: 100001000 reads 一亿一千.
QXString NumeralWriter::ZeroPlace(std::string_view digits, std::size_t power) const
{
    const bool digitsAbove = HasDigitsAbove(digits, power);
    QXString text;
    if (digitsAbove && power % GROUP_LENGTH == 0) {
        text += Word(PlaceWord(power));
    }
    if (digitsAbove && digits[PositionOf(digits, power - 1)] != '0') {
        text += Digit('0');
    }
    return text;
}

} // namespace qx
