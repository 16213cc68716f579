/*
 * Checks the text predicates of the common code at their limits. Most tests hand ExpectVerdicts
 * one predicate with the texts it must accept and those it must refuse. Texts with Chinese
 * characters are given as GBK or Big5 bytes, the form the predicates read.
 */
#include "common/Predicates.h"

#include "support/ScopedCodePage.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using Texts = std::initializer_list<std::string>;

void ExpectVerdicts(bool (*predicate)(std::string_view), Texts accepted, Texts refused)
{
    for (const std::string& text : accepted) {
        // The text is converted for the failure message only; the predicate gets the raw bytes.
        EXPECT_TRUE(predicate(text)) << "for '" << AnsiToUtf8(text) << "'";
    }
    for (const std::string& text : refused) {
        EXPECT_FALSE(predicate(text)) << "for '" << AnsiToUtf8(text) << "'";
    }
}

std::string Digits(std::size_t count)
{
    return std::string(count, '7');
}

TEST(Predicates, CharacterClasses)
{
    // Empty text passes all four character classes, so callers that need content must test for it
    // themselves.
    ExpectVerdicts(IsAllDigit, {"", "0189"}, {"1 2", "-1", "１"_gbk});
    ExpectVerdicts(IsAlphanumeric, {"", "azAZ09"}, {"a-b", "\xE4"});
    ExpectVerdicts(IsAllChar, {"", "!a~"}, {"a b", "\x7F", "中"_gbk});
    ExpectVerdicts(IsName, {"", "A b-c_d.e+f=", "张三"_gbk}, {"a,b", "a/b", "a\\b", "O'Neil", "\"", "~", "?"});
}

TEST(Predicates, Dates)
{
    // 2000 was a leap year and 1900 was not, so February 29 passes only in the first.
    ExpectVerdicts(IsDate, {"20000229", "00010101", "2024-01-05", "2024--1-05", "2024- 1- 5"},
                   {"", "19000229", "00000101", "20240431", "2024/01/05", "2024-1-5", "2024-1x-01", "2024-+1-01",
                    "0x7E-01-01", "2024-1-1-1", "2024010105"});
    // 257 is 1 modulo 256, so a month or day cut down to one byte would pass as January or the
    // first.
    EXPECT_FALSE(IsDateA(2024, 257, 1));
    EXPECT_FALSE(IsDateA(2024, 1, 257));
    EXPECT_FALSE(IsDateA(10000, 1, 1));
}

TEST(Predicates, Times)
{
    // "1:2:3" has valid numbers but is refused for its length; the accepted texts have six or
    // eight characters.
    ExpectVerdicts(IsTime, {"000000", "235959", "23:59:59", "1::02:03", " 9:05:00"},
                   {"", "240000", "126000", "12:00:60", "ab:cd:ef", "  :10:10", "1:2:3", "12000000"});
}

TEST(Predicates, Amounts)
{
    // At most 13 digits may stand before the point and two after it.
    ExpectVerdicts(IsCurrency, {"0", "-1.", "+1.5", Digits(13) + ".99"},
                   {"", "-", ".5", "1.234", "1..", "+-1", "1,000", Digits(14)});
}

TEST(Predicates, NumbersAndAddresses)
{
    ExpectVerdicts(IsMobil, {"13812345678"}, {"15812345678", "1381234567", "138123456789", "1381234567x"});
    ExpectVerdicts(IsTelphone, {Digits(6), "(010) 1234-5678", Digits(22)}, {Digits(5), Digits(23), "+86123456"});
    ExpectVerdicts(IsAccount, {Digits(11), Digits(35)}, {Digits(10), Digits(36), Digits(11) + "a"});
    // The longest accepted address has 35 characters: "a@" and 33 more.
    ExpectVerdicts(IsEmail, {"@a", "a@@", "a@" + Digits(33)}, {"", "a", "a@", "a@" + Digits(34)});
    // Compared as unsigned, a bound of -1 would be huge and turn both verdicts round.
    EXPECT_TRUE(CheckLength("", -1, 0));
    EXPECT_FALSE(CheckLength("a", 0, -1));
}

TEST(Predicates, PlaceNamesAreKnownInBothFormsUnderEitherCodePage)
{
    for (const int codePage : {CODE_PAGE_GBK, CODE_PAGE_BIG5}) {
        const ScopedCodePage scope(codePage);
        // 18 digits and the two bytes of the last character make 20 bytes, which pass; 21 do not.
        // The ending decides, not a list of names.
        ExpectVerdicts(IsProvince, {"广东省"_gbk, "北京市"_gbk, "西藏自治區"_big5, Digits(18) + "省"_gbk},
                       {"", "\xCA", "省会"_gbk, "安吉县"_gbk, Digits(19) + "省"_gbk});
        ExpectVerdicts(IsCity, {"安吉縣"_big5, "神农架林区"_gbk, "兴安盟"_gbk, "市中地区"_gbk, "广州市"_gbk},
                       {"", "广东省"_gbk, "津市市"_gbk});
    }
}

TEST(Predicates, TheSystemSpeaksAtMostOneChinese)
{
    // Page 437 is neither Chinese page, so both answers must be false.
    for (const int codePage : {CODE_PAGE_GBK, CODE_PAGE_BIG5, 437}) {
        const ScopedCodePage scope(codePage);
        EXPECT_EQ(IsSystemGB(), codePage == 936);
        EXPECT_EQ(IsSystemBig5(), codePage == 950);
    }
}

} // namespace
} // namespace qx
