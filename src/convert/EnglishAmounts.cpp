/*
 * Spells an amount by cutting its integer part into groups of three digits, each followed by its
 * scale word. The words gather in one list that is joined at the end, so an empty list means that
 * the amount is zero.
 */
#include "convert/EnglishAmounts.h"

#include "common/Predicates.h"
#include "convert/DecimalText.h"
#include "convert/WordTables.h"
#include "types/QXStringVector.h"

namespace qx {
namespace {

constexpr std::size_t GROUP_LENGTH = 3;

// For a number below one thousand.
void AppendGroup(int number, QXStringVector& words)
{
    const WordTables& tables = Words();
    if (number >= 100) {
        words.emplace_back(tables.EngSmallNumbers[number / 100]);
        words.emplace_back("HUNDRED");
        number %= 100;
    }
    if (number >= 20) {
        // The table starts at twenty: 42 takes index 4 - 2 = 2, FORTY, and leaves 2 for the step
        // below.
        words.emplace_back(tables.EngTens[number / 10 - 2]);
        number %= 10;
    }
    if (number > 0) {
        words.emplace_back(tables.EngSmallNumbers[number]);
    }
}

QXStringVector IntegerWords(std::string_view digits)
{
    const auto& scales = Words().EngScales;
    // Five scales make 15 digits, the most this can take, since padding does not cut a longer
    // text. "1200" ends in the groups 001 and 200.
    const QXString groups = WithLeadingZeros(digits, scales.size() * GROUP_LENGTH);
    QXStringVector words;
    for (std::size_t group = 0; group < scales.size(); ++group) {
        const int number = StrToInteger(groups.substr(group * GROUP_LENGTH, GROUP_LENGTH));
        const std::string_view scale = scales[scales.size() - 1 - group];
        AppendGroup(number, words);
        // A group of zeros has no scale word, so 1000000 gives ONE MILLION without THOUSAND.
        if (number > 0 && !scale.empty()) {
            words.emplace_back(scale);
        }
    }
    return words;
}

} // namespace

QXString StrToEngUpcase(std::string_view currency)
{
    if (!IsCurrency(currency) || currency.starts_with('-')) {
        return {};
    }
    const DecimalParts parts = SplitAtPoint(WithoutSign(currency));
    QXStringVector words = IntegerWords(parts.Integer);
    if (const int cents = StrToInteger(parts.Decimals(AMOUNT_DECIMALS)); cents > 0) {
        // Cents alone get no AND: "0.56" gives "56/100 ONLY".
        if (!words.empty()) {
            words.emplace_back("AND");
        }
        words.emplace_back(IntToString(cents) + "/100");
    }
    if (words.empty()) {
        return {};
    }
    return words.Join(" ") + " ONLY";
}

} // namespace qx
