/*
 * Pins down, character by character, how amounts and rates are converted between typed text,
 * grouped text, the host's fixed-width fields and numbers. Most tests hand ExpectResults one
 * conversion and a table of inputs with their expected texts. Odd inputs are listed next to
 * ordinary ones because their results count as behaviour to keep. The tests share no state and can
 * run in any order.
 */
#include "convert/Amounts.h"

#include "convert/Rates.h"
#include "convert/StringKinds.h"
#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A template, so that lambdas with bound arguments fit as well as plain functions. A mismatch
// names its input in quotes, which makes blanks and the empty text visible, and the remaining
// cases still run.
template <typename Conversion>
void ExpectResults(Conversion convert, Cases cases)
{
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(convert(text), expected) << "for '" << text << "'";
    }
}

TEST(Amounts, WritesTheHostField)
{
    // The field has 15 characters, the last two for the decimals. A minus is folded into the
    // fifteenth character: } stands for 0 and J to R for 1 to 9, so -12.31 becomes 1231 with its
    // final 1 written as J. A longer amount is not cut: in -12345678901234.5 the fifteenth digit,
    // 5, becomes N and a 0 follows.
    ExpectResults(CurrencyToAs400, {{"", "000000000000000"},
                                    {"12.5", "000000000001250"},
                                    {"-12.5", "00000000000125}"},
                                    {"-12.31", "00000000000123J"},
                                    {"1.999", "000000000000199"},
                                    {"-0.001", "00000000000000}"},
                                    {".5", "000000000000050"},
                                    {"1234567890123.45", "123456789012345"},
                                    {"-12345678901234.5", "12345678901234N0"},
                                    {"+5.00", "00000000000+500"},
                                    {"1,234.5", "000000001,23450"}});
    EXPECT_EQ(StrFToAs400("-1,234.56"), "00000000012345O");
}

TEST(Amounts, ReadsTheHostField)
{
    ExpectResults(As400ToCurrency, {{"00000000012345}", "-1234.50"},
                                    {"00000000012345J", "-1234.51"},
                                    {"00000000012345R", "-1234.59"},
                                    {"00000000012345I", "1234.5I"},
                                    {"00000000012345\xB0", "1234.5\xB0"},
                                    {"000000000000000", "0.00"},
                                    {"0000000001234567", "1234.56"},
                                    {"00000000012345", "1234.5"},
                                    {"0000000001234", "1234"}});
    ExpectResults(As400ToStrF, {{"00000000123456}", "-12,345.60"},
                                {"123456789012345", "1,234,567,890,123.45"},
                                {"0000000001234", "1,234.00"}});
    // A short field is filled up on the left before its first 13 characters are taken, so 12345
    // gives 123.
    ExpectResults(GetCurInteger,
                  {{"00000000123456P", "12345"}, {"12345", "123"}, {"", "0"}, {"1234567890123456", "1234567890123"}});
}

TEST(Amounts, AHostFieldShorterThanItsIntegerPartIsRefused)
{
    EXPECT_THROW(As400ToCurrency(""), std::out_of_range);
    // Twelve characters are one too few for the integer part; the tests above show that thirteen
    // are enough.
    EXPECT_THROW(As400ToCurrency("000000000123"), std::out_of_range);
    EXPECT_THROW(As400ToStrF("000000000123"), std::out_of_range);
}

TEST(Amounts, GroupsAndCutsWithoutRounding)
{
    // Leading zeros are kept and grouped like other digits, so 00012 becomes 00,012.00. A plus is
    // dropped, and a missing integer part is written as 0.
    ExpectResults([](std::string_view text) { return CurrencyToStrF(text, 2); }, {{"", "0.00"},
                                                                                  {"1234567.899", "1,234,567.89"},
                                                                                  {"-123", "-123.00"},
                                                                                  {"+1234.5", "1,234.50"},
                                                                                  {"-.5", "-0.50"},
                                                                                  {"00012", "00,012.00"}});
    EXPECT_EQ(CurrencyToStrF("1234.5", 0), "1,234");
    EXPECT_EQ(CurrencyToStrF("12.3456", 3), "12.345");
    EXPECT_THROW(CurrencyToStrF("1", -1), std::length_error);
}

TEST(Amounts, DropsTheGrouping)
{
    // Once the commas are gone, leading zeros go as well: 0,000.50 becomes 0000.50 and then 0.50.
    // A minus in front keeps the zeros, as in -0012.
    ExpectResults(
        StrFToCurrency,
        {{"1,234.5", "1234.5"}, {"0,000.50", "0.50"}, {"", "0"}, {",", "0"}, {"-0012", "-0012"}, {"abc", "abc"}});
}

// No check of its own: of the part before the point only the leading integer counts, read after blanks and a sign,
// and the decimals are cut or filled up byte by byte, whatever they are.
TEST(Amounts, NormalisesWhatWasTyped)
{
    // In the text with a tab and a line end, the bytes after the point are 5, CR and LF, and the
    // cut to two leaves 5 and CR. The cut can also split a double-byte character. The last case
    // has more digits than a 64-bit integer holds, so the integer part must be handled as text.
    ExpectResults(StrToCurrency, {{"", ""},
                                  {"12", "12.00"},
                                  {"1,234.567", "1234.56"},
                                  {"-1,234.5", "-1234.50"},
                                  {"+12.5", "12.50"},
                                  {" 12.5", "12.50"},
                                  {"12a.5", "12.50"},
                                  {"0012", "12.00"},
                                  {"abc", "0.00"},
                                  {".", "0.00"},
                                  {"-0.001", "-0.00"},
                                  {"12.5x", "12.5x"},
                                  {"$12.5", "0.50"},
                                  {"1 234.5", "1.50"},
                                  {"1.5\xD4\xAA", "1.5\xD4"},
                                  {" -012.5", "-12.50"},
                                  {" -0.5", "-0.50"},
                                  {"\t-0.5\r\n", "-0.5\r"},
                                  {"-.5", "-0.50"},
                                  {"5.", "5.00"},
                                  {"12.5 ", "12.5 "},
                                  {"1.x", "1.x0"},
                                  {"1.5.5", "1.5."},
                                  {"--5", "--5.00"},
                                  {"-0123456789012345678901234.5", "-123456789012345678901234.50"}});
}

TEST(Amounts, OnlyDecimalNotationIsANumber)
{
    EXPECT_EQ(StrFToDouble("-1,234.5"), -1234.5);
    // Leading blanks and an exponent are accepted, and reading stops at the first character that
    // does not fit.
    EXPECT_EQ(CurrencyToDouble(" 12e1abc"), 120);
    // The C library's strtod would accept the hexadecimal, infinity and NaN forms; here they have
    // to read as 0.
    for (const char* text : {"", "abc", "0x10", "inf", "nan"}) {
        EXPECT_EQ(CurrencyToDouble(text), 0) << text;
    }
}

TEST(Rates, WritesTheHostFieldAndThePercentSign)
{
    // Four integer digits and seven decimals: 5.25 becomes 0005 and 2500000. Longer parts are not
    // cut, so the field can grow beyond 11 characters.
    ExpectResults(
        INRTToAs400,
        {{"5.25", "00052500000"}, {"", "00000000000"}, {".5", "00005000000"}, {"12345.123456789", "12345123456789"}});
    EXPECT_EQ(FormatINRT("5.25", true), "5.25%");
    EXPECT_EQ(FormatINRT("5.25", false), "5.25");
    EXPECT_EQ(FormatINRT("", true), "");
}

TEST(Rates, ConvertsBetweenFractionsAndPercentages)
{
    // The percentage is rounded to six decimals, unlike the amounts, which are cut: 12.34567896
    // becomes 12.345679. Rounding also removes binary noise, since 0.07 times 100 is not exactly 7
    // in a double.
    ExpectResults(DecimalToPercent, {{"0.125", "12.5%"},
                                     {"1", "100%"},
                                     {"0.07", "7%"},
                                     {"-0.5", "-50%"},
                                     {"0.1234567896", "12.345679%"},
                                     {"0.0000001", "0.00001%"},
                                     {"1,234.5", "123450%"},
                                     {"abc", "0%"}});
    // Very small and very large results switch to exponent notation. A text without the percent
    // sign, or with nothing before it, comes back unchanged.
    ExpectResults(PercentToDecimal, {{"12.5%", "0.125"},
                                     {"100%", "1"},
                                     {"-4.35%", "-0.0435"},
                                     {"0.01%", "0.0001"},
                                     {"0.000015%", "1.5E-7"},
                                     {"1e17%", "1E15"},
                                     {"-0%", "0"},
                                     {"abc%", "0"},
                                     {"%", "%"},
                                     {"0.125", "0.125"}});
}

TEST(StringKinds, AZeroByteSurvives)
{
    // The length is given because the constructor would otherwise stop at the zero byte.
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(StdToAnsiString(AnsiToStdString(bytes)), bytes);
}

} // namespace
} // namespace qx
