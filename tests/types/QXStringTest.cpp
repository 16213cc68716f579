/*
 * Pins down what the text, number, date and message-code helpers return at their edges, where they
 * often differ from the standard functions. The tests share no state; the one that reads the time
 * puts a fake clock in place for its own scope.
 */
#include "types/QXString.h"

#include "support/FakeClock.h"
#include "types/QXDateTime.h"
#include "types/QXStringBuffer.h"
#include "types/QXStringVector2D.h"
#include "types/TException.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx {
namespace {

TEST(QXString, OnlyBlanksAreTrimmedAndOnlyAsciiChangesCase)
{
    EXPECT_EQ(StrTrim("  a b  "), "a b");
    EXPECT_EQ(StrTrim("\t a "), "\t a");
    EXPECT_EQ(StrTrim("   "), "");
    EXPECT_EQ(StrTrimLeft("000120", '0'), "120");
    // Case changes byte by byte: 0xE4 stays, and the z after it still becomes Z.
    EXPECT_EQ(StrUpper("a\xE4z"), "A\xE4Z");
}

TEST(QXString, ReplacesAndPads)
{
    // Matches are taken from the left without overlap, so "aaa" gives "ba" and not "ab". Replaced
    // text is not searched again, and an empty pattern changes nothing.
    EXPECT_EQ(StrReplace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StrReplace("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(StrReplace("a", "", "b"), "a");
    EXPECT_EQ(StrPad("12", 5, '0', false), "00012");
    EXPECT_EQ(StrPad("12", 5, '0', true), "12000");
    EXPECT_EQ(StrPad("123456", 5, '0', true), "123456");
}

TEST(QXString, ReadsNumbers)
{
    // Hexadecimal needs its prefix at the very start: " 0x1F" is read as decimal and stops after
    // the 0. A leading zero does not mean octal, and 0xFFFFFFFF wraps to -1.
    const std::pair<const char*, int> integers[] = {{"0x1F", 31},  {"0X1f", 31}, {"0x", 0},  {"017", 17},
                                                    {"12abc", 12}, {" 0x1F", 0}, {"abc", 0}, {"0xFFFFFFFF", -1},
                                                    {"\t-5", -5},  {"+-5", 0},   {"", 0}};
    for (const auto& [text, value] : integers) {
        EXPECT_EQ(StrToInteger(text), value) << text;
    }
    // Unlike strtod, hexadecimal, "inf" and "nan" give 0. A comma ends the number.
    const std::pair<const char*, double> doubles[] = {{" +1.5x", 1.5}, {"-.5e1", -5},      {"1,5", 1},
                                                      {"0x10", 0},     {"inf", 0},         {"nan", 0},
                                                      {"1e-999", 0},   {"1e999", HUGE_VAL}};
    for (const auto& [text, value] : doubles) {
        EXPECT_EQ(StrToDouble(text), value) << text;
    }
}

TEST(QXString, WritesNumbersDatesAndFields)
{
    EXPECT_EQ(DoubleToString(-0.05, 2), "-0.05");
    EXPECT_EQ(DoubleToString(123, 0), "123.");
    // One sign, 309 digits, the point and two decimals make 313 characters, so no short fixed
    // buffer will do.
    EXPECT_EQ(DoubleToString(-1.7e308, 2).size(), 313U);
    EXPECT_EQ(FormatDateText("20240131", "yyyy/mm/dd"), "2024/01/31");
    // A pattern that is not supported gives the text back unchanged.
    EXPECT_EQ(FormatDateText("20240131", "yyyy.mm.dd"), "20240131");
    EXPECT_EQ(FormatTimeText("080509", "hh:nn:ss"), "08:05:09");
    EXPECT_EQ(CsvQuoteField("abc"), "abc");
    // Quotes are doubled, and a lone \r or \n becomes \r\n, while an existing \r\n is not doubled.
    EXPECT_EQ(CsvQuoteField("a\"b\rc\nd\r\n\ne"), "\"a\"\"b\r\nc\r\nd\r\n\r\ne\"");
}

TEST(QXStringVector, Splits)
{
    EXPECT_EQ(StrSplit(",a,,b,", ","), (QXStringVector{"a", "b"}));
    EXPECT_EQ(StrSplit(",a,,b,", ",", true), (QXStringVector{"", "a", "", "b", ""}));
    EXPECT_EQ(StrSplit("a|||b", "||"), (QXStringVector{"a", "|b"}));
    // With "\r\n" as separator a bare \n here ends a line too, but a bare \r does not. The text
    // "\n" alone stays whole.
    EXPECT_EQ(StrSplit("a\rb\n\r\nc\r\n", "\r\n", true), (QXStringVector{"a\rb", "", "c", ""}));
    EXPECT_EQ(StrSplit("\n", "\r\n"), QXStringVector{"\n"});

    QXStringVector kept{"x", "y"};
    // An empty text or an empty separator leaves the vector as it was.
    kept.Split("", ",");
    kept.Split("a", "");
    EXPECT_EQ(kept.Join(",", true), "x,y,");
}

TEST(QXStringBuffer, KeepsBytesInOrderAcrossChunks)
{
    QXStringBuffer buffer(4, 2);
    buffer << "abcd" << '\0' << "efg";
    EXPECT_EQ(buffer.Length(), 8U);
    // The length is given because the literal would otherwise end at the zero byte, which counts
    // among the 4 + 1 + 3 bytes.
    EXPECT_EQ(buffer.ToString(), QXString("abcd\0efg", 8));
    buffer.Clear();
    EXPECT_EQ(buffer.Length(), 0U);
}

TEST(QXStringVector2D, ParsesAndMapsRecords)
{
    EXPECT_EQ(QXStringVector2D("a||b\n\nc||", "||", "\n", true).back(), (QXStringVector{"c", ""}));

    // A mapping row names a source key and its column; a lone name serves as both. Row 0 of the
    // table is the header, and a key that the record lacks gives an empty cell.
    const QXStringVector2D mapping("COMCODE|comCode,NOTE", "|", ",", true);
    const QXStringVector2D table(QXPropertyVector{QXProperty("COMCODE= ;comCode=X")}, mapping);
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[0], (QXStringVector{"comCode", "NOTE"}));
    EXPECT_EQ(table[1], (QXStringVector{"X", ""}));
}

TEST(QXDateTime, ReadsOnlyTheChosenShape)
{
    EXPECT_EQ(QXDateTime("20240131", true, true).ToString(), "2024-01-31 00:00:00");
    EXPECT_EQ(QXDateTime("2024/01/31 08.05.09", true, false).ToString(), "2024-01-31 08:05:09");
    // Digits are not checked against the calendar, so month 13 and day 45 pass, but one character
    // that is no digit makes the whole value zero.
    EXPECT_EQ(QXDateTime("20241345080509", false, false).ToString(), "2024-13-45 08:05:09");
    EXPECT_EQ(QXDateTime("2024013108050x", false, false).ToString(), "0000-00-00 00:00:00");
}

TEST(QXDateTime, ClockTextComesFromOneReading)
{
    // Only the first reading falls before midnight. A text put together from two readings would
    // mix the days, as in "2026/1/1 00:00".
    struct MidnightClock : FakeClock {
        using FakeClock::FakeClock;
        TDateTime Now() const override { return Read++ == 0 ? TDateTime{2026, 1, 1, 23, 59, 59} : FakeClock::Now(); }
        mutable int Read = 0;
    } clock({2026, 1, 2});
    EXPECT_EQ(GetSysDateTimeText(), "2026/1/1 23:59");
    EXPECT_EQ(GetSysDateTimeText(), "2026/1/2 00:00");
}

TEST(TException, MessageCodesAreKnownByShape)
{
    EXPECT_TRUE(IsMessageCode("BLCOM02"));
    // Text may follow the seven characters of a code when it is set off as parameters are, but not
    // directly.
    EXPECT_TRUE(IsMessageCode("BLXPP10  ;1"));
    EXPECT_FALSE(IsMessageCode("BLCOM02x"));
    EXPECT_FALSE(IsMessageCode("BLCOM0"));
}

} // namespace
} // namespace qx
