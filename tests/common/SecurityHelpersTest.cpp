/*
 * Checks the checksum and hex texts against fixed results, the rule for simple passwords, and the
 * random functions by the set of values they produce.
 */
#include "common/SecurityHelpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace qx {
namespace {

TEST(SecurityHelpersTest, CheckTexts)
{
    EXPECT_EQ(CheckSum(""), "0 0 0 0 ");
    EXPECT_EQ(CheckSum(" "), "0 0 0 0@");
    // The characters add up to 97 + 98 + 99 = 294, or 0x126: its byte 1 shows as "0!" and its byte
    // 0x26 as "&0".
    EXPECT_EQ(CheckSum("abc"), "0 0 0!&0");
    EXPECT_EQ(CheckSum(std::string(255, '\xFF')), "0 0 \37600!");
    EXPECT_EQ(String2BCD("a\n\xFF"), "610AFF");
}

TEST(SecurityHelpersTest, APasswordIsSimpleWhenOneRuleHoldsThroughout)
{
    // The rules are one repeated character, steps of +1 and steps of -1; "123457" breaks its rule
    // only at the end.
    for (const char* simple : {"", "x", "888888", "123456", "654321", "abcdef"}) {
        EXPECT_TRUE(IsSimplePasswd(simple)) << simple;
    }
    for (const char* other : {"123457", "121212", "112233", "\x7F\x80"}) {
        EXPECT_FALSE(IsSimplePasswd(other)) << other;
    }
}

TEST(SecurityHelpersTest, RandomValuesFillTheirRangeAndDoNotRepeat)
{
    // With 20,000 draws, the chance that one of 256 values never turns up is negligible.
    const QXString bytes = MakeRandom(20'000);
    const QXString key = MakeRandomKey(20'000);
    EXPECT_EQ(std::set(bytes.begin(), bytes.end()).size(), 256U);
    EXPECT_EQ(std::set(key.begin(), key.end()).size(), 65U);
    EXPECT_EQ(key.size(), 20'000U);
    EXPECT_NE(MakeRandomKey(16), MakeRandomKey(16));
    EXPECT_EQ(MakeRandom(-1) + MakeRandomKey(0), "");

    std::set<int> digits;
    std::set<int> belowThree;
    for (int i = 0; i < 1000; ++i) {
        // Zero asks for a digit from 0 to 9, and a negative bound counts by its size.
        digits.insert(MakeRandomInt(0));
        belowThree.insert(MakeRandomInt(-3));
    }
    EXPECT_EQ(digits, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(belowThree, (std::set{0, 1, 2}));
    // The lowest int has no positive counterpart, so simply negating it would overflow.
    EXPECT_GE(MakeRandomInt(std::numeric_limits<int>::min()), 0);
}

} // namespace
} // namespace qx
