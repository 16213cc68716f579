#include "common/Predicates.h"

#include "convert/DecimalText.h"
#include "convert/WordTables.h"
#include "platform/system/Ascii.h"
#include "types/QXStringVector.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <tuple>
#include <utility>

namespace qx {
namespace {

constexpr std::string_view REFUSED_IN_NAMES = R"(~`!@#$%^&*()|\{}[]:;"'<>,/?)";
constexpr std::size_t LONGEST_EMAIL = 35;
constexpr std::size_t LONGEST_PLACE_NAME = 20;

// The numbers of a date or a time, the largest unit first.
using ThreeNumbers = std::array<int, 3>;

std::optional<ThreeNumbers> ReadSeparatedNumbers(std::string_view text, std::string_view separator)
{
    const QXStringVector pieces = StrSplit(text, separator);
    const auto isNumber = [](std::string_view piece) {
        piece = TrimmedView(piece);
        return !piece.empty() && IsAllDigit(piece);
    };
    if (pieces.size() != 3 || !std::ranges::all_of(pieces, isNumber)) {
        return std::nullopt;
    }
    return ThreeNumbers{StrToInteger(pieces[0]), StrToInteger(pieces[1]), StrToInteger(pieces[2])};
}

// Reads a first number of the given width and two of two digits, either run together or with two separators.
std::optional<ThreeNumbers> ReadThreeNumbers(std::string_view text, std::size_t firstWidth, std::string_view separator)
{
    const std::size_t compactLength = firstWidth + 4;
    if (text.size() == compactLength + 2) {
        return ReadSeparatedNumbers(text, separator);
    }
    if (text.size() != compactLength || !IsAllDigit(text)) {
        return std::nullopt;
    }
    const int number = StrToInteger(text);
    return ThreeNumbers{number / 10000, number / 100 % 100, number % 100};
}

bool IsPlaceName(std::string_view text, std::initializer_list<const WordPair*> suffixes)
{
    const auto occursOnlyAtEnd = [text](const QXString& suffix) {
        return text.ends_with(suffix) && text.find(suffix) == text.size() - suffix.size();
    };
    return text.size() <= LONGEST_PLACE_NAME && std::ranges::any_of(suffixes, [&](const WordPair* suffix) {
               return std::ranges::any_of(*suffix, occursOnlyAtEnd);
           });
}

} // namespace

bool IsAllDigit(std::string_view text)
{
    return StrIsDigits(text);
}

bool IsAlphanumeric(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return IsAsciiDigit(c) || IsAsciiLetter(c); });
}

bool IsAllChar(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '!' && c <= '~'; });
}

bool IsName(std::string_view text)
{
    return text.find_first_of(REFUSED_IN_NAMES) == std::string_view::npos;
}

bool IsDateA(int year, int month, int day)
{
    // The calendar types would wrap numbers that are far out of range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    return (std::chrono::year(year) / month / day).ok();
}

bool IsDate(std::string_view text)
{
    const std::optional<ThreeNumbers> numbers = ReadThreeNumbers(text, 4, "-");
    return numbers && std::apply(IsDateA, *numbers);
}

bool IsTime(std::string_view text)
{
    const std::optional<ThreeNumbers> numbers = ReadThreeNumbers(text, 2, ":");
    if (!numbers) {
        return false;
    }
    const auto [hour, minute, second] = *numbers;
    return hour < 24 && minute < 60 && second < 60;
}

bool IsCurrency(std::string_view text)
{
    const DecimalParts parts = SplitAtPoint(WithoutSign(text));
    return !parts.Integer.empty() && parts.AreDigitsWithin(AMOUNT_INTEGER_DIGITS, AMOUNT_DECIMALS);
}

bool IsMobil(std::string_view text)
{
    return text.size() == 11 && text.starts_with("13") && IsAllDigit(text);
}

bool IsTelphone(std::string_view text)
{
    return CheckLength(text, 6, 22) && text.find_first_not_of("0123456789-() ") == std::string_view::npos;
}

bool IsEmail(std::string_view text)
{
    const std::size_t at = text.find('@');
    return at != std::string_view::npos && at + 1 < text.size() && text.size() <= LONGEST_EMAIL;
}

bool IsAccount(std::string_view text)
{
    return CheckLength(text, 11, 35) && IsAllDigit(text);
}

bool IsProvince(std::string_view text)
{
    const RegionSuffixWords& words = Words().RegionSuffixes;
    return IsPlaceName(text, {&words.Province, &words.City, &words.AutonomousRegion});
}

bool IsCity(std::string_view text)
{
    const RegionSuffixWords& words = Words().RegionSuffixes;
    return IsPlaceName(text, {&words.City, &words.County, &words.Prefecture, &words.League, &words.District,
                              &words.Port, &words.ForestDistrict});
}

bool CheckLength(std::string_view text, int min, int max)
{
    return std::cmp_less_equal(min, text.size()) && std::cmp_less_equal(text.size(), max);
}

} // namespace qx
