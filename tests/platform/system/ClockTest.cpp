/*
 * Formats one fixed time whose fields after the year are all different single digits, so a swapped
 * field or a lost zero changes the text.
 */
#include "platform/system/Clock.h"

#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Clock, FormatsByPattern)
{
    const TDateTime time{2026, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", time), "2026-03-04 05:06:07.008");
    EXPECT_EQ(FormatDateTime("YYYYMMDDhhmmss", time), "20260304050607");
    EXPECT_EQ(FormatDateTime("yy年m月d日"_gbk, time), "26年3月4日"_gbk);
}

} // namespace
} // namespace qx
