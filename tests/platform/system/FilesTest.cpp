/*
 * Exercises path handling, reading and writing of files, and digests, mostly on real files in a
 * temporary directory. Much of the input is text in an ANSI code page, so the checks turn on
 * two-byte characters: one whose second byte equals a separator, and ones that the end of a buffer
 * could cut. Results are compared with the bytes found on disk or with a second way to the same
 * value.
 */
#include "platform/system/Files.h"

#include "platform/system/Digest.h"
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
    // The last character ends in the byte 0x5C in Big5, which is a backslash; without that the
    // checks below would prove nothing.
    ASSERT_EQ(path.back(), '\\');
    EXPECT_EQ(NativePath(path), "a/b/成功");
    EXPECT_EQ(WithTrailingSeparator(path), path + "\\");
    EXPECT_EQ(ExtractFileName(path), "成功"_big5);
    // The dot belongs to the folder a.b, so the file c has no extension.
    EXPECT_EQ(ExtractFileExt("a.b\\c"), "");
    // A path that a text names has one kind of separator, the platform's own, and keeps its characters.
    EXPECT_EQ(ShownPath(path + "\\d/"), "a/b/成功"_big5 + "/d/");
}

TEST(Files, TextModeStoresCrLf)
{
    const TempDir dir;
    ASSERT_TRUE(ForceDirectories(dir.Path("日志\\2026\\"_gbk)));
    const std::string path = dir.Path("日志\\2026\\a.txt"_gbk);
    ASSERT_TRUE(WriteFile(path, "a\rb\n", FileMode::Text));
    ASSERT_TRUE(AppendFile(path, "c\n"));
    // Text mode turned \n into \r\n and left the lone \r alone; the append, given no mode, stored
    // its \n as it was.
    EXPECT_EQ(ReadFile(path), "a\rb\r\nc\n");
    EXPECT_TRUE(exists(dir.Native() / "日志/2026/a.txt"));
}

TEST(Files, ALargeTextIsStoredAsUtf8WithNoCharacterCut)
{
    const TempDir dir;
    // The single byte in front puts every two-byte character at an odd offset, so a buffer of even
    // size ends inside one.
    std::string utf8 = "a";
    for (int line = 0; line < 20000; ++line) {
        utf8 += "大额资金数据\r\n";
    }
    ASSERT_TRUE(WriteUtf8File(dir.Path("a.xml"), Utf8ToAnsi(utf8) + "\xFF" + Utf8ToAnsi(utf8) + "\xD6"));
    EXPECT_TRUE(ReadFile(dir.Path("a.xml")) == utf8 + "?" + utf8 + "?");
    EXPECT_FALSE(WriteUtf8File(dir.Path("missing\\a.xml"), "a"));
}

// Read back a slice at a time, across slices that end inside a character, and compared without a second copy.
TEST(Files, AUtf8FileIsReadBackAsItsAnsiText)
{
    const TempDir dir;
    std::string text;
    while (text.size() < 2'500'000) {
        // The filler of zero to four bytes keeps shifting the characters against the ends of the
        // slices.
        text += "大额资金数据"_gbk + std::string(text.size() % 5, 'a') + (text.size() % 3 == 0 ? "\r\n" : "");
    }
    const std::string path = dir.Path("a.xml");
    ASSERT_TRUE(WriteUtf8File(path, text));
    EXPECT_TRUE(ReadUtf8File(path, CODE_PAGE_GBK) == text);
    EXPECT_TRUE(IsUtf8FileOf(path, text, CODE_PAGE_GBK));
    std::string changed = text;
    changed[changed.size() / 2 + 1] ^= 1;
    for (const std::string& other : {changed, text.substr(0, text.size() - 1), text + "a", std::string()}) {
        EXPECT_FALSE(IsUtf8FileOf(path, other, CODE_PAGE_GBK)) << other.size();
    }
    ASSERT_TRUE(WriteFile(path, "a\xE5\xA4"
                                "b"));
    // A broken character makes the whole read fail; it is not replaced by a question mark as in
    // writing.
    EXPECT_EQ(ReadUtf8File(path, CODE_PAGE_GBK), std::nullopt);
    EXPECT_FALSE(IsUtf8FileOf(path, "a?b", CODE_PAGE_GBK));
    EXPECT_EQ(ReadUtf8File(dir.Path("missing.xml"), CODE_PAGE_GBK), std::nullopt);
    ASSERT_TRUE(WriteFile(path, ""));
    EXPECT_EQ(ReadUtf8File(path, CODE_PAGE_GBK), "");
    EXPECT_TRUE(IsUtf8FileOf(path, "", CODE_PAGE_GBK));
}

TEST(Digest, IsSha256WholeOrInPiecesOrOfAFile)
{
    EXPECT_EQ(DigestOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(DigestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string bytes(3'000'001, '\xA5');
    Digester pieces;
    pieces.Add(bytes.substr(0, 1'000'000));
    // Asking for a result midway must not end the digest: the next Add carries on from the same
    // state.
    const std::string early = pieces.Result();
    pieces.Add(bytes.substr(1'000'000));
    EXPECT_EQ(early, DigestOf(bytes.substr(0, 1'000'000)));
    EXPECT_EQ(pieces.Result(), DigestOf(bytes));
    EXPECT_EQ(pieces.Size(), bytes.size());
    const TempDir dir;
    ASSERT_TRUE(WriteFile(dir.Path("a"), bytes));
    EXPECT_EQ(DigestOfFile(dir.Path("a")), DigestOf(bytes));
    EXPECT_EQ(DigestOfFile(dir.Path("b")), std::nullopt);
    EXPECT_EQ(DigestOfFile(dir.Path()), std::nullopt);
}

TEST(Files, FailuresAreReported)
{
    const TempDir dir;
    // On Linux /dev/full opens normally and fails on writing, so success of the opening alone must
    // not count.
    EXPECT_FALSE(WriteFile("/dev/full", "a"));
    EXPECT_FALSE(AppendFile("/dev/full", "a"));
    EXPECT_FALSE(WriteFile(dir.Path("missing\\a"), "a"));
    EXPECT_FALSE(WriteFile(dir.Native().native(), "a"));
    EXPECT_FALSE(ReadFile(dir.Path()));
    EXPECT_TRUE(is_empty(dir.Native()));
}

} // namespace
} // namespace qx
