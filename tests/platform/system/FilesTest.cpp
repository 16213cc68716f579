#include "platform/system/Files.h"

#include "platform/system/Utf8File.h"
#include "support/ScopedCodePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Paths, ASecondByteIsNoSeparator)
{
    const ScopedCodePage big5(CODE_PAGE_BIG5);
    const std::string path = "a\\b/成功"_big5;
    ASSERT_EQ(path.back(), '\\');
    EXPECT_EQ(NativePath(path), "a/b/成功");
    EXPECT_EQ(WithTrailingSeparator(path), path + "\\");
    EXPECT_EQ(ExtractFileName(path), "成功"_big5);
    EXPECT_EQ(ExtractFileExt("a.b\\c"), "");
}

TEST(Files, TextModeStoresCrLf)
{
    const TempDir dir;
    ASSERT_TRUE(ForceDirectories(dir.Path("日志\\2026\\"_gbk)));
    const std::string path = dir.Path("日志\\2026\\a.txt"_gbk);
    ASSERT_TRUE(WriteFile(path, "a\rb\n", FileMode::Text));
    ASSERT_TRUE(AppendFile(path, "c\n"));
    EXPECT_EQ(ReadFile(path), "a\rb\r\nc\n");
    EXPECT_TRUE(exists(dir.Native() / "日志/2026/a.txt"));
}

TEST(Files, ALargeTextIsStoredAsUtf8WithNoCharacterCut)
{
    const TempDir dir;
    std::string utf8 = "a";
    for (int line = 0; line < 20000; ++line) {
        utf8 += "大额资金数据\r\n";
    }
    ASSERT_TRUE(WriteUtf8File(dir.Path("a.xml"), Utf8ToAnsi(utf8) + "\xFF" + Utf8ToAnsi(utf8) + "\xD6"));
    EXPECT_TRUE(ReadFile(dir.Path("a.xml")) == utf8 + "?" + utf8 + "?");
    EXPECT_FALSE(WriteUtf8File(dir.Path("missing\\a.xml"), "a"));
}

TEST(Files, FailuresAreReported)
{
    const TempDir dir;
    EXPECT_FALSE(WriteFile("/dev/full", "a"));
    EXPECT_FALSE(AppendFile("/dev/full", "a"));
    EXPECT_FALSE(WriteFile(dir.Path("missing\\a"), "a"));
    EXPECT_FALSE(WriteFile(dir.Native().native(), "a"));
    EXPECT_FALSE(ReadFile(dir.Path()));
    EXPECT_TRUE(is_empty(dir.Native()));
}

} // namespace
} // namespace qx
