// The process's ANSI code page, and the one place where ANSI bytes become Unicode and back. Any thread may call it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
