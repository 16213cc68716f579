// What the conversions and the checks share about decimal numbers kept as text. Views point into the text passed in.
#pragma once

#include "types/QXString.h"

namespace qx {

// The widths of the back end's fields, which also bound what a user may enter.
constexpr std::size_t AMOUNT_INTEGER_DIGITS = 13;
constexpr std::size_t AMOUNT_DECIMALS = 2;
constexpr std::size_t HOST_AMOUNT_LENGTH = AMOUNT_INTEGER_DIGITS + AMOUNT_DECIMALS;
constexpr std::size_t RATE_INTEGER_DIGITS = 4;
constexpr std::size_t RATE_DECIMALS = 7;

struct DecimalParts {
    // Whether both parts, which may be empty, are digits and no longer than this.
    bool AreDigitsWithin(std::size_t integerDigits, std::size_t decimals) const;

    // The fraction filled up with zeros or cut, never rounded.
    QXString Decimals(std::size_t count) const;

    std::string_view Integer;
    std::string_view Fraction;
};

// Splits at the first point; without one the fraction is empty.
DecimalParts SplitAtPoint(std::string_view text);

// The text without one leading "+" or "-".
std::string_view WithoutSign(std::string_view text);

// Puts zeros in front, up to the width. A longer text is not cut.
QXString WithLeadingZeros(std::string_view text, std::size_t width);

// "0" when nothing else is left.
QXString WithoutLeadingZeros(std::string_view text);

// The integer at the start of the text, after white space and a sign, in its shortest form; "0" when there is none.
// It stays text, so no count of digits is too large.
QXString LeadingInteger(std::string_view text);

// The same as a number; 0 beyond 64 bits.
std::int64_t LeadingValue(std::string_view text);

} // namespace qx
