/*
 * Checks the conversions that spell numbers, amounts, months and dates in Chinese or English. The
 * Chinese results are bytes of the current code page, so they are compared either as GBK literals
 * or after AnsiToUtf8. Most tests use the default page; one switches it with ScopedCodePage to
 * show that the words are chosen anew at each call. The last test feeds runs of a single stray
 * byte to many of the conversions to catch reads outside the input.
 */
#include "convert/Amounts.h"
#include "convert/ChineseAmounts.h"
#include "convert/ChineseNumerals.h"
#include "convert/DateTexts.h"
#include "convert/EnglishAmounts.h"
#include "convert/Rates.h"
#include "support/ScopedCodePage.h"

#include <gtest/gtest.h>

#include <limits>

namespace qx {
namespace {

constexpr int CODE_PAGE_ENGLISH = 437;

// Made before main, to show that static objects find the tables built.
const QXString EARLY_NUMERAL = Change_to_Ucase('2', true);

TEST(WordTables, ExistFromLoadingAndAreBuiltOnlyOnce)
{
    EXPECT_EQ(EARLY_NUMERAL, "贰"_gbk);
    // The address is kept because tables rebuilt in new storage would show up as a different
    // object.
    const WordTables* const before = &Words();
    InitBasefuncTables();
    EXPECT_EQ(&Words(), before);
}

TEST(WordTables, WordsFollowTheCodePageAtEachCall)
{
    EXPECT_EQ(OverwritePrompt(), "文件存在，是否要覆盖？"_gbk);
    {
        // The page holds for this block only, and AnsiToUtf8 has to be called inside it, since it
        // decodes by the current page.
        const ScopedCodePage big5(CODE_PAGE_BIG5);
        EXPECT_EQ(AnsiToUtf8(OverwritePrompt()), "文件已經存在﹐是否要覆蓋﹖");
        EXPECT_EQ(AnsiToUtf8(AmountToUpcase("-623000001.40", "43")), "負陸億貳仟參佰萬零壹鎊肆拾便士");
        EXPECT_EQ(AnsiToUtf8(IntToUpcase(300020000)), "三億零二萬");
        EXPECT_EQ(AnsiToUtf8(Months2MHNO(13)), "1年零1個月");
        EXPECT_EQ(AnsiToUtf8(DateToUpcase("20230630")), "貳零貳參年陸月參拾日");
        EXPECT_EQ(AnsiToUtf8(DisplayDateTime("2024010513", false, false, false)), "2024年01月05日13時");
    }
    const ScopedCodePage english(CODE_PAGE_ENGLISH);
    EXPECT_EQ(OverwritePrompt(), "exists, replace it or not?");
    // The prompt has an English text, but the numerals keep their GBK bytes. The literal is
    // compared directly because decoding by the English page would garble them.
    EXPECT_EQ(IntToUpcase(20000), "二万"_gbk);
}

TEST(ChineseNumerals, WritesDigitByDigit)
{
    // A character that is no digit, here the a, is left out without a trace.
    EXPECT_EQ(AnsiToUtf8(Change_to_Ucase("01234a56789", true)), "零壹贰叁肆伍陆柒捌玖");
    EXPECT_EQ(AnsiToUtf8(Change_to_Ucase("0123456789", false)), "零一二三四五六七八九");
    // The colon comes right after 9 in the character set, so this checks the upper edge of the
    // digit range.
    EXPECT_EQ(Change_to_Ucase(':', true), "");
}

TEST(ChineseNumerals, WritesIntegers)
{
    // A run of skipped places gives a single zero word, and trailing zeros give none: 1005 has
    // one, 1050 has none at its end. 101500 gets one after the 10 of its upper group although the
    // thousands digit is set, while 100001000 gets none across its empty middle group. The
    // smallest value is included because its magnitude, 2147483648, does not fit into 32 signed
    // bits.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "零"},
        {15, "一十五"},
        {1005, "一千零五"},
        {1050, "一千零五十"},
        {10500, "一万零五百"},
        {100000, "一十万"},
        {100500, "一十万零五百"},
        {101500, "一十万零一千五百"},
        {1050000, "一百零五万"},
        {100000001, "一亿零一"},
        {100001000, "一亿一千"},
        {1001000000, "一十亿零一百万"},
        {1010000000, "一十亿零一千万"},
        {-105, "负一百零五"},
        {std::numeric_limits<std::int32_t>::min(), "负二十一亿四千七百四十八万三千六百四十八"}};
    for (const auto& [number, words] : cases) {
        EXPECT_EQ(AnsiToUtf8(IntToUpcase(number)), words);
    }
}

TEST(ChineseAmounts, PlacesZerosAndUnits)
{
    // The closing word for a whole amount appears only when there are no decimals. A zero word
    // stands before the hundredths when the tenths are 0, as in 1.01, but not before tenths, as in
    // 10.10. With 13 integer digits and two decimals, 9999999999999.99 fills the 15 places
    // exactly.
    const std::pair<const char*, const char*> cases[] = {
        {"0.00", "零元整"},
        {"0.05", "伍分"},
        {"0.10", "壹角"},
        {"1.01", "壹元零壹分"},
        {"10.01", "壹拾元零壹分"},
        {"10.10", "壹拾元壹角"},
        {"1680.32", "壹仟陆佰捌拾元叁角贰分"},
        {"100000.10", "壹拾万元壹角"},
        {"107000.53", "壹拾万零柒仟元伍角叁分"},
        {"100010001.01", "壹亿零壹万零壹元零壹分"},
        {"1000000100", "壹拾亿零壹佰元整"},
        {"1000001000", "壹拾亿壹仟元整"},
        {"1010000000", "壹拾亿零壹仟万元整"},
        {"1000000000000", "壹万亿元整"},
        {"1010101010101", "壹万零壹佰零壹亿零壹佰零壹万零壹佰零壹元整"},
        {"9999999999999.99", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"-123.40", "负壹佰贰拾叁元肆角"},
        {"-123.41", "负壹佰贰拾叁元肆角壹分"}};
    for (const auto& [amount, words] : cases) {
        EXPECT_EQ(AnsiToUtf8(AmountToUpcase(amount, "10")), words) << amount;
    }
}

TEST(ChineseAmounts, TheCurrencyChoosesTheUnits)
{
    // An empty code gives tenths and hundredths separate units, as 10 does in the table above. The
    // code is compared whole, so 10 with a trailing blank is treated differently and reads 75 as
    // one number. Code 65 has no smaller unit: the 45 in 5.45 is dropped and the amount is closed
    // as a whole one.
    const std::array<const char*, 3> cases[] = {{"5.75", "", "伍元柒角伍分"},
                                                {"5.75", "10 ", "伍元柒拾伍分"},
                                                {"5.45", "35", "伍欧元肆拾伍分"},
                                                {"0", "35", "零欧元整"},
                                                {"5.40", "43", "伍镑肆拾便士"},
                                                {"0.05", "32", "伍美分"},
                                                {"20.05", "32", "贰拾美元零伍美分"},
                                                {"5.45", "65", "伍元整"},
                                                {"5", "85", "伍克郎整"},
                                                {"5.10", "88", "伍克郎壹拾欧尔"},
                                                {"5.75", "87", "伍法郎柒拾伍分"}};
    for (const auto& [amount, code, words] : cases) {
        EXPECT_EQ(AnsiToUtf8(StrToUpcase(amount, code)), words) << amount << " in " << code;
    }
}

TEST(ChineseAmounts, AnAmountWithoutNumeralsReadsAsZero)
{
    EXPECT_EQ(AnsiToUtf8(As400ToUpcase("00000000000000}", "10")), "零元整");
    EXPECT_EQ(AnsiToUtf8(AmountToUpcase("-0", "32")), "零美元整");
    // The decimals do not count for this currency, so nothing is left to spell.
    EXPECT_EQ(AnsiToUtf8(AmountToUpcase("0.50", "65")), "零元整");
    EXPECT_EQ(AnsiToUtf8(MoneyAmountToUpcase("abc", "10")), "零元整");
}

TEST(ChineseAmounts, AShortFieldIsFilledUpAndALongOneHasNoWords)
{
    // Filled up with zeros on the left, the field ends in 012J. J is the digit 1 with a minus, so
    // the amount is 1.21, and its sign is not spoken.
    EXPECT_EQ(AnsiToUtf8(As400ToUpcase("12J", "10")), "壹元贰角壹分");
    EXPECT_EQ(AnsiToUtf8(As400ToUpcase("", "10")), "零元整");
    // Fourteen integer digits and two decimals need 16 places, one more than the field has, so the
    // result is empty.
    EXPECT_EQ(AmountToUpcase("-12345678901234", "10"), "");
    EXPECT_EQ(MoneyAmountToUpcase("-12,345,678,901,234", "10"), "");
}

// The amount is spelt as StrToCurrency reads it, sign included: after blanks, and from the leading integer only.
TEST(ChineseAmounts, ATypedAmountIsSpeltAsItIsRead)
{
    // The sign is spoken only if a numeral follows: -0.001 is cut to zero and loses it. With a
    // currency sign in front there is no leading integer, so $12.5 keeps only its decimals.
    const std::pair<const char*, const char*> cases[] = {
        {"", "零元整"},
        {"12", "壹拾贰元整"},
        {"1,234.567", "壹仟贰佰叁拾肆元伍角陆分"},
        {"-1,234.5", "负壹仟贰佰叁拾肆元伍角"},
        {"+12.5", "壹拾贰元伍角"},
        {" 12.5", "壹拾贰元伍角"},
        {"12a.5", "壹拾贰元伍角"},
        {"0012", "壹拾贰元整"},
        {"abc", "零元整"},
        {".", "零元整"},
        {"-0.001", "零元整"},
        {"12.5x", "壹拾贰元伍角"},
        {"$12.5", "伍角"},
        {"1 234.5", "壹元伍角"},
        {" -12.5", "负壹拾贰元伍角"},
        {"\t-0.5", "负伍角"},
        {"+0.5", "伍角"},
        {"--5", "负伍元整"},
    };
    for (const auto& [typed, words] : cases) {
        EXPECT_EQ(AnsiToUtf8(MoneyAmountToUpcase(typed, "10")), words) << "for '" << typed << "'";
    }
}

TEST(ChineseAmounts, EntriesDifferInSignAndGrouping)
{
    // This entry leaves the minus out, whereas the next one speaks it and also accepts grouping.
    EXPECT_EQ(AnsiToUtf8(StrToUpcase("-3", "10")), "叁元整");
    EXPECT_EQ(AnsiToUtf8(MoneyAmountToUpcase("-1,234.5", "10")), "负壹仟贰佰叁拾肆元伍角");
    // The x keeps its place and counts as 0: the integer part ends in 12x45 and is read as 12045.
    EXPECT_EQ(AnsiToUtf8(As400ToUpcase("0000000012x4500", "10")), "壹万贰仟肆拾伍元整");
}

TEST(EnglishAmounts, WritesChequeWords)
{
    // Hundredths are written as a plain number, so .07 gives 7/100, and they are left out when
    // they are zero. The longest case has 13 integer digits; one of 14 is among the wordless texts
    // below.
    const std::pair<const char*, const char*> cases[] = {
        {"1234.56", "ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100 ONLY"},
        {"100", "ONE HUNDRED ONLY"},
        {"1000001", "ONE MILLION ONE ONLY"},
        {"9019090000110", "NINE TRILLION NINETEEN BILLION NINETY MILLION ONE HUNDRED TEN ONLY"},
        {"15.5", "FIFTEEN AND 50/100 ONLY"},
        {"20.07", "TWENTY AND 7/100 ONLY"},
        {"0.05", "5/100 ONLY"},
        {"+0007.", "SEVEN ONLY"}};
    for (const auto& [amount, words] : cases) {
        EXPECT_EQ(StrToEngUpcase(amount), words);
    }
    // Zero, grouping commas, a third decimal, too many digits and a minus each give an empty text,
    // not an exception.
    for (const char* wordless : {"", "0.00", "2,000.00", "12.345", "12345678901234", "-12", "-123", "-0.5"}) {
        EXPECT_EQ(StrToEngUpcase(wordless), "") << wordless;
    }
}

TEST(DateTexts, CountsMonths)
{
    // Division truncates towards zero: -13 is -1 year and -1 month, and only positive years are
    // written, so the month alone remains. For -24 the remainder is 0 and nothing is left.
    const std::pair<int, const char*> cases[] = {{0, ""},         {11, "11个月"}, {12, "1年"}, {30, "2年零6个月"},
                                                 {-13, "-1个月"}, {-24, ""}};
    for (const auto& [months, words] : cases) {
        EXPECT_EQ(AnsiToUtf8(Months2MHNO(months)), words);
    }
}

TEST(DateTexts, WritesOnlyRealDatesInCapitals)
{
    // Month and day are spelt as numbers, so 10 is a single word, but the year goes digit by
    // digit. A text that is no real date in eight digits comes back unchanged, as 30 February
    // does.
    const std::pair<const char*, const char*> cases[] = {{"20240105", "贰零贰肆年壹月伍日"},
                                                         {"20071010", "贰零零柒年拾月拾日"},
                                                         {"19991231", "壹玖玖玖年拾贰月叁拾壹日"},
                                                         {"20240220", "贰零贰肆年贰月贰拾日"},
                                                         {"2024-01-05", "2024-01-05"},
                                                         {"20240230", "20240230"}};
    for (const auto& [date, words] : cases) {
        EXPECT_EQ(AnsiToUtf8(DateToUpcase(date)), words);
    }
}

TEST(DateTexts, LaysOutDatesAndTimes)
{
    // The two digits after the seconds are there to be ignored.
    const char* const moment = "2024010513453099";
    EXPECT_EQ(DisplayDateTime(moment, true, true, true), "20240105-13:45:30");
    EXPECT_EQ(DisplayDateTime(moment, true, false, false), "20240105-13");
    EXPECT_EQ(DisplayDateTime(moment, false, false, true), "2024/01/05 13");
    EXPECT_EQ(AnsiToUtf8(DisplayDateTime(moment, false, true, false)), "2024年01月05日13时45分30秒");
    // A missing time is filled with zeros.
    EXPECT_EQ(DisplayDateTime("20240105", false, true, true), "2024/01/05 00:00:00");

    EXPECT_EQ(DisplayDate("20240105", true), "2024-01-05");
    // DisplayDate does not check the calendar; it only needs eight digits, and another form gives
    // an empty text.
    EXPECT_EQ(AnsiToUtf8(DisplayDate("99999999", false)), "9999年99月99日");
    EXPECT_EQ(DisplayDate("2024-01-05", true), "");

    // A ten-character text loses its fifth and eighth characters, here e and h, which is where a
    // written date has its separators. An eight-character text is left alone.
    EXPECT_EQ(ChangDateFormat("abcdefghij"), "abcdfgij");
    EXPECT_EQ(ChangDateFormat("20240105"), "20240105");
}

// The sanitizers watch this one: each text fills its buffer exactly.
TEST(Conversions, StrayBytesOfAnyLengthStayInBounds)
{
    for (const char stray : {'-', '.', ',', ' ', '0', '9', '}', 'x', '\0', '\xB0'}) {
        for (std::size_t length = 0; length <= 20; ++length) {
            // A vector has no terminating zero, unlike a string, so reading one byte too far
            // leaves the allocation and is noticed. Length 0 covers the empty view.
            const std::vector<char> bytes(length, stray);
            const std::string_view text(bytes.data(), length);
            EXPECT_NO_THROW({
                for (const auto convert : {CurrencyToAs400, StrToCurrency, GetCurInteger, INRTToAs400, DecimalToPercent,
                                           PercentToDecimal, StrToEngUpcase, DateToUpcase, ChangDateFormat}) {
                    convert(text);
                }
                CurrencyToStrF(text, 2);
                MoneyAmountToUpcase(text, "32");
                DisplayDateTime(text, false, true, false);
            });
            // Whatever the bytes are, up to 15 of them give words and more give none.
            EXPECT_EQ(As400ToUpcase(text, "10").empty(), length > 15);
        }
    }
}

} // namespace
} // namespace qx
