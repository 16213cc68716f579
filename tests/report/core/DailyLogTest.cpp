/*
 * Checks that a log line's folder, file name and stamp follow the clock.
 */
#include "report/core/DailyLog.h"

#include "platform/system/Files.h"
#include "report/core/Directories.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(DailyLog, AppendsStampedLinesToTheFileOfTheDay)
{
    const TempDir dir;
    ModuleDataPath = dir.Path();
    // A second before the year ends, so that Advance moves the third line into another year's
    // folder.
    FakeClock clock({2024, 12, 31, 23, 59, 59});
    WriteDailyLog("Quorant", "one");
    // The inner line feed stays as it is; CR LF ends the entry alone.
    WriteDailyLog("Quorant", "two\nlines");
    clock.Advance(std::chrono::seconds(1));
    WriteDailyLog("Quorant", "three");

    EXPECT_EQ(ReadFile(dir.Path("Log\\2024\\20241231\\Quorant.txt")),
              "2024-12-31 23:59:59 one\r\n2024-12-31 23:59:59 two\nlines\r\n");
    EXPECT_EQ(ReadFile(dir.Path("Log\\2025\\20250101\\Quorant.txt")), "2025-01-01 00:00:00 three\r\n");

    ModuleDataPath = "/dev/null/";
    EXPECT_NO_THROW(WriteDailyLog("Quorant", "lost"));
}

} // namespace
} // namespace qx
