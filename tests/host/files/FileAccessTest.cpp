#include "host/files/FileAccess.h"

#include "platform/system/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using namespace std::string_literals;

TEST(FileAccessTest, TheSuffixFollowsTheLastDotOfTheWholePath)
{
    EXPECT_EQ(GetSuffix("a.b.xlsx"), "XLSX");
    EXPECT_EQ(GetSuffix("C:\\data.old\\report"), "OLD\\REPORT");
    EXPECT_EQ(GetSuffix("report"), "");
}

TEST(FileAccessTest, TheModeSaysHowAnExistingFileIsWritten)
{
    const TempDir folder;
    const std::string path = folder.Path("a.txt");
    const std::pair<const char*, std::string> cases[] = {
        {"wb", "a\0\n"s}, {"w+t", "a\0\r\n"s}, {"a", "123456a\0\n"s}, {"r+b", "a\0\n456"s}};
    for (const auto& [mode, expected] : cases) {
        ASSERT_TRUE(WriteFile(path, "123456"));
        EXPECT_TRUE(WriteToFile(path, "a\0\n"s, mode)) << mode;
        EXPECT_EQ(ReadFile(path), expected) << mode;
    }
    EXPECT_FALSE(WriteToFile(path, "x", "rb"));
    EXPECT_TRUE(WriteToFile(path, "", "w"));
    EXPECT_EQ(ReadFile(path), "");
}

TEST(FileAccessTest, AWriteThatDoesNotReachTheFileIsFalse)
{
    const TempDir folder;
    EXPECT_FALSE(WriteToFile(folder.Path(), "x", "w"));
    EXPECT_FALSE(WriteToFile(folder.Path("missing"), "x", "r+"));
    EXPECT_FALSE(WriteToFile("/dev/full", "x", "w"));
    EXPECT_FALSE(WriteToFile("/dev/full", "x", "a"));
}

TEST(FileAccessTest, ReadingGivesAllBytesOrLeavesTheText)
{
    const TempDir folder;
    const std::string path = folder.Path("a.txt");
    ASSERT_TRUE(WriteFile(path, "a\0\r\n"s));
    QXString text = "before";
    EXPECT_FALSE(ReadFromFile(folder.Path("missing"), text, "rb"));
    EXPECT_FALSE(ReadFromFile(path, text, "rt"));
    EXPECT_FALSE(ReadFromFile(path, text, "w+"));
    EXPECT_EQ(text, "before");
    EXPECT_TRUE(ReadFromFile(path, text, "rb"));
    EXPECT_EQ(text, "a\0\r\n"s);
}

} // namespace
} // namespace qx
