// How every baseline converts a text between GBK and UTF-8: both share ASCII, so runs of it are copied as they stand
// and only the runs of multibyte characters go through iconv, whose converters take one character at a time.
#pragma once

#include <iconv.h>

#include <cstring>
#include <string>
#include <string_view>

namespace qx {

// How far a multibyte character's first byte reaches in each encoding: a GBK character is two bytes, its second one
// maybe ASCII; every byte of a UTF-8 character is above ASCII.
enum class Multibyte : std::size_t { Gbk = 2, Utf8 = 1 };

inline bool IsAsciiByte(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

inline bool IsAsciiText(std::string_view text)
{
    for (const char byte : text) {
        if (!IsAsciiByte(byte)) {
            return false;
        }
    }
    return true;
}

// The length of the run of multibyte characters at the start of the text.
inline std::size_t MultibyteRun(std::string_view text, Multibyte from)
{
    const auto step = static_cast<std::size_t>(from);
    std::size_t length = 0;
    while (length < text.size() && !IsAsciiByte(text[length])) {
        length += step;
    }
    return std::min(length, text.size());
}

// Converts a run of multibyte characters to the end of the text, which grows by at most twice the run.
inline void AppendThroughIconv(iconv_t converter, std::string& text, std::string_view run)
{
    const std::size_t start = text.size();
    text.resize(start + 2 * run.size());
    char* in = const_cast<char*>(run.data()); // iconv does not write its input
    char* out = text.data() + start;
    std::size_t inLeft = run.size();
    std::size_t outLeft = 2 * run.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    text.resize(out - text.data());
}

// Appends the text converted: runs of ASCII as they stand, through the given appender, and runs of multibyte
// characters through iconv.
template <typename AppendAscii>
void AppendConverted(iconv_t converter, std::string& text, std::string_view from, Multibyte encoding,
                     const AppendAscii& appendAscii)
{
    while (!from.empty()) {
        std::size_t ascii = 0;
        while (ascii < from.size() && IsAsciiByte(from[ascii])) {
            ++ascii;
        }
        appendAscii(text, from.substr(0, ascii));
        from.remove_prefix(ascii);
        const std::size_t run = MultibyteRun(from, encoding);
        if (run > 0) {
            AppendThroughIconv(converter, text, from.substr(0, run));
            from.remove_prefix(run);
        }
    }
}

inline void AppendConverted(iconv_t converter, std::string& text, std::string_view from, Multibyte encoding)
{
    AppendConverted(converter, text, from, encoding, [](std::string& to, std::string_view ascii) { to.append(ascii); });
}

inline std::string BareConvert(iconv_t converter, std::string_view text, Multibyte encoding)
{
    std::string converted;
    converted.reserve(text.size() * 2);
    AppendConverted(converter, converted, text, encoding);
    return converted;
}

} // namespace qx
