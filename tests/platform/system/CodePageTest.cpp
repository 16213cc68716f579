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
// ASCII is passed over eight bytes at a time; a character anywhere in or after a word must still be found.
TEST(CodePage, FindsACharacterAtEveryPlaceOfARunOfAscii)
{
    for (std::size_t before = 0; before <= 17; ++before) {
        const std::string utf8 = std::string(before, 'a') + "报" + std::string(17 - before, 'b');
        const std::string ansi = Utf8ToAnsi(utf8);
        EXPECT_EQ(ansi, std::string(before, 'a') + "报"_gbk + std::string(17 - before, 'b')) << before;
        AnsiToUtf8Pieces pieces(ansi);
        std::string read(64, '\0');
        read.resize(pieces.Read(read.data(), static_cast<int>(read.size())));
        EXPECT_EQ(read, utf8) << before;
    }
}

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

// Only the shortest form of a character is UTF-8. Overlong forms that decode to a character which the page has are the
// ones that a lookup by the decoded value would let through.
TEST(CodePage, RefusesUtf8ThatIsNotTheShortestForm)
{
    EXPECT_EQ(TryUtf8ToAnsi("\xC4\x81", CODE_PAGE_GBK), "\xA8\xA1");
    EXPECT_EQ(TryUtf8ToAnsi("\xCE\xB1", CODE_PAGE_BIG5), "\xA3\x5C");
    const std::pair<const char*, const char*> cases[] = {
        {"\xE0\x84\x81", "U+0101 in three bytes"}, {"\xE0\x8E\xB1", "U+03B1 in three bytes"},
        {"\xE0\x82\xB7", "U+00B7 in three bytes"}, {"\xE0\x80\x80", "U+0000 in three bytes"},
        {"\xE0\x9F\xBF", "U+07FF in three bytes"}, {"\xF0\x84\xB8\xAD", "U+4E2D in four bytes"},
        {"\xC1\x81", "U+0041 in two bytes"},       {"\xED\xA0\x80", "a surrogate"},
    };
    for (const int page : {CODE_PAGE_GBK, CODE_PAGE_BIG5}) {
        for (const auto& [bytes, what] : cases) {
            const std::string text = std::string("a") + bytes + "b";
            EXPECT_EQ(TryUtf8ToAnsi(text, page), std::nullopt) << what << " in " << page;
            EXPECT_EQ(Utf8ToAnsi(text, page), "a?b") << what << " in " << page;
        }
    }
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
