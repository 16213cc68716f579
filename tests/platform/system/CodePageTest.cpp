#include "platform/system/CodePage.h"

#include "platform/system/Exception.h"
#include "support/ScopedCodePage.h"

#include <QString>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(CodePage, ConvertsByTheCurrentPage)
{
    EXPECT_EQ("中文"_gbk, "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(AnsiToUtf16("a中文"_gbk), u"a中文");

    const ScopedCodePage big5(CODE_PAGE_BIG5);
    EXPECT_EQ(Utf16ToAnsi(u"中文"), "\xA4\xA4\xA4\xE5");
    EXPECT_EQ(AnsiToUtf8("會計"_big5), "會計");
}

TEST(CodePage, ConvertsLongTextsWhole)
{
    std::string text = "a";
    for (int i = 0; i < 10000; ++i) {
        text += "报";
    }
    EXPECT_EQ(AnsiToUtf8(Utf8ToAnsi(text)), text);
}

// The ways to UTF-16 and back remember characters; those to UTF-8 and back always ask iconv.
TEST(CodePage, BothUnicodeFormsAgreeOnEveryCharacter)
{
    for (const int page : {CODE_PAGE_GBK, CODE_PAGE_BIG5}) {
        for (int code = 0x8000; code <= 0xFFFF; ++code) {
            const std::string bytes = {static_cast<char>(code >> 8), static_cast<char>(code), 'a'};
            const std::string utf8 = AnsiToUtf8(bytes, page);
            const std::u16string utf16 = QString::fromStdString(utf8).toStdU16String();
            ASSERT_TRUE(AnsiToUtf16(bytes, page) == utf16) << page << ' ' << code;
            ASSERT_EQ(Utf16ToAnsi(utf16, page), Utf8ToAnsi(utf8, page)) << page << ' ' << code;
        }
    }
}

TEST(CodePage, SubstitutesOrRefusesWhatDoesNotConvert)
{
    EXPECT_EQ(AnsiToUtf8("a\xD6<b\xD6"), "a?<b?");
    EXPECT_EQ(Utf8ToAnsi("a😀b"), "a?b");
    EXPECT_EQ(Utf16ToAnsi(u"a😀b"), "a?b");
    EXPECT_FALSE(TryAnsiToUtf16("a\xD6"));
    EXPECT_FALSE(TryUtf8ToAnsi("报", CODE_PAGE_BIG5));
    EXPECT_THROW("报"_big5, Exception);
    EXPECT_THROW(SetAnsiCodePage(7), Exception);
}

TEST(CodePage, SearchesSkipSecondBytes)
{
    const std::string text = "東|東"_gbk;
    ASSERT_EQ(text[1], '|');
    EXPECT_EQ(FindChar(text, "|"), 2U);
    EXPECT_EQ(FindLastChar(text, "|"), 2U);
}

} // namespace
} // namespace qx
