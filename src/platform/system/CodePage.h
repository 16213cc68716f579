// The process's ANSI code page, and the one place where ANSI bytes become Unicode and back. Any thread may call it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

constexpr int CODE_PAGE_GBK = 936;
constexpr int CODE_PAGE_BIG5 = 950;

// 936 until set. Setting a code page that cannot be converted throws Exception.
int AnsiCodePage();
void SetAnsiCodePage(int codePage);

// These put "?" in the place of whatever does not convert, and go on.
std::string AnsiToUtf8(std::string_view text, int codePage = AnsiCodePage());
std::string Utf8ToAnsi(std::string_view text, int codePage = AnsiCodePage());
std::u16string AnsiToUtf16(std::string_view text, int codePage = AnsiCodePage());
std::string Utf16ToAnsi(std::u16string_view text, int codePage = AnsiCodePage());

// These give nothing unless the whole text converts.
std::optional<std::string> TryUtf8ToAnsi(std::string_view text, int codePage = AnsiCodePage());
std::optional<std::u16string> TryAnsiToUtf16(std::string_view text, int codePage = AnsiCodePage());
std::optional<std::string> TryUtf16ToAnsi(std::u16string_view text, int codePage = AnsiCodePage());

// What iconv has answered for single characters of a double-byte code page, in a table of the calling thread. Looking
// a character up is several times as fast as converting it, which counts for the long texts of replies and reports.
class CharacterTable {
public:
    using BytePair = std::array<char, 2>;
    static constexpr BytePair NO_BYTES{};

    static CharacterTable& OfThisThread(int codePage);
    explicit CharacterTable(int codePage) : FCodePage(codePage) {}

    // 0 when the two bytes are no character of the page.
    char16_t UnitOf(BytePair bytes);
    // NO_BYTES when the page has no double-byte character for the unit.
    BytePair BytesOf(char16_t unit);

private:
    int FCodePage;
    std::vector<char16_t> FUnits = std::vector<char16_t>(0x10000); // zero until known
    std::vector<BytePair> FBytes = std::vector<BytePair>(0x10000);
};

// Converts an ANSI text to UTF-8 a piece at a time, for a reader that asks for its input in pieces, so that a long
// text is never held whole in a second form. The text must outlive the object, which belongs to one thread.
class AnsiToUtf8Pieces {
public:
    AnsiToUtf8Pieces(std::string_view text, int codePage = AnsiCodePage());

    // Fills up to size bytes, which must be at least 8, and returns how many: 0 at the end, -1 once a byte does not
    // convert.
    int Read(char* buffer, int size);
    bool Failed() const { return FFailed; }
    // What is still to convert; after a failure, from the byte that does not convert on.
    std::string_view Rest() const { return FRest; }

private:
    bool ConvertOne(char*& out);

    std::string_view FRest;
    int FCodePage;
    CharacterTable& FTable;
    bool FFailed = false;
};

// The second byte of a Chinese character can be a backslash, a bar, a bracket or a letter, so a search for one of
// those has to go by characters. Positions that are passed in must be the start of a character.
bool IsLeadByte(char byte, int codePage = AnsiCodePage());
std::size_t CharLength(std::string_view text, std::size_t position);
std::size_t FindChar(std::string_view text, std::string_view anyOf, std::size_t from = 0);
std::size_t FindLastChar(std::string_view text, std::string_view anyOf);

// The bytes of a UTF-8 source literal in that code page. A character that the page lacks throws Exception.
std::string operator""_gbk(const char* text, std::size_t length);
std::string operator""_big5(const char* text, std::size_t length);

} // namespace qx
