#include "platform/system/CodePage.h"

#include "platform/system/Ascii.h"
#include "platform/system/Exception.h"

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <vector>

namespace qx {
namespace {

// The Unicode forms under their code page numbers, so that one converter serves all directions.
constexpr int CODE_PAGE_UTF16 = 1200;
constexpr int CODE_PAGE_UTF8 = 65001;

constexpr std::size_t LONGEST_CHARACTER = 4;

enum class OnBadInput { Substitute, Fail };

std::atomic<int> ansiCodePage = CODE_PAGE_GBK;

std::string EncodingName(int codePage)
{
    switch (codePage) {
    case CODE_PAGE_UTF8:
        return "UTF-8";
    case CODE_PAGE_UTF16:
        return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    default:
        return "CP" + std::to_string(codePage);
    }
}

class Descriptor {
public:
    Descriptor(int from, int to) : FHandle(iconv_open(EncodingName(to).c_str(), EncodingName(from).c_str()))
    {
        if (FHandle == reinterpret_cast<iconv_t>(-1)) {
            throw Exception("Cannot convert from " + EncodingName(from) + " to " + EncodingName(to));
        }
    }
    ~Descriptor() { iconv_close(FHandle); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    iconv_t Handle() const { return FHandle; }

private:
    iconv_t FHandle;
};

iconv_t DescriptorOfThisThread(int from, int to)
{
    thread_local std::map<std::pair<int, int>, Descriptor> descriptors;
    return descriptors.try_emplace({from, to}, from, to).first->second.Handle();
}

// How many bytes the unconvertible character at the start of the text takes. ASCII after a stray lead byte is kept.
std::size_t BadCharLength(std::string_view text, int codePage)
{
    if (codePage == CODE_PAGE_UTF16) {
        char16_t units[2] = {};
        std::memcpy(units, text.data(), std::min(text.size(), sizeof units));
        const bool isPair = (units[0] & 0xFC00) == 0xD800 && (units[1] & 0xFC00) == 0xDC00;
        return isPair ? sizeof units : sizeof units[0];
    }
    if (codePage == CODE_PAGE_UTF8) {
        const auto end = std::find_if(text.begin() + 1, text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return end - text.begin();
    }
    return text.size() > 1 && IsLeadByte(text[0], codePage) && !IsAscii(text[1]) ? 2 : 1;
}

template <typename Output, typename Char>
std::optional<Output> Convert(std::basic_string_view<Char> text, int from, int to, OnBadInput onBadInput)
{
    using Unit = typename Output::value_type;
    if (std::all_of(text.begin(), text.end(),
                    [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) < 0x80; })) {
        return Output(text.begin(), text.end());
    }

    iconv_t descriptor = DescriptorOfThisThread(from, to);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(Char);
    Output output;
    std::size_t written = 0;
    while (inLeft > 0) {
        // Room for all of it, as iconv repeats much of its work when it runs out. Two bytes of Chinese become three.
        output.resize(std::max(output.size(), written + inLeft / sizeof(Char) * 3 / 2 + LONGEST_CHARACTER));
        char* out = reinterpret_cast<char*>(output.data() + written);
        std::size_t outLeft = (output.size() - written) * sizeof(Unit);
        const bool stopped = iconv(descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        written = output.size() - outLeft / sizeof(Unit);
        if (stopped && errno != E2BIG) {
            if (onBadInput == OnBadInput::Fail) {
                return std::nullopt;
            }
            const std::size_t skipped = BadCharLength({in, inLeft}, from);
            in += skipped;
            inLeft -= skipped;
            output.replace(written++, 1, 1, '?');
        }
    }
    output.resize(written);
    return output;
}

// Both give nothing for a text that holds anything but ASCII and valid double-byte characters.
std::optional<std::u16string> DecodeByTable(std::string_view text, CharacterTable& table)
{
    std::u16string units(text.size(), u'\0');
    char16_t* out = units.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsAscii(text[i])) {
            *out++ = static_cast<char16_t>(text[i]);
        } else if (const char16_t unit = ++i < text.size() ? table.UnitOf({text[i - 1], text[i]}) : u'\0'; unit != 0) {
            *out++ = unit;
        } else {
            return std::nullopt;
        }
    }
    units.resize(out - units.data());
    return units;
}

std::optional<std::string> EncodeByTable(std::u16string_view units, CharacterTable& table)
{
    const std::size_t wideCount = std::ranges::count_if(units, [](char16_t unit) { return unit >= 0x80; });
    std::string text(units.size() + wideCount, '\0');
    char* out = text.data();
    for (const char16_t unit : units) {
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (const CharacterTable::BytePair bytes = table.BytesOf(unit); bytes != CharacterTable::NO_BYTES) {
            out = std::ranges::copy(bytes, out).out;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

// Nothing for a text that holds anything but ASCII and valid UTF-8 of characters that the table knows.
std::optional<std::string> EncodeUtf8ByTable(std::string_view utf8, CharacterTable& table)
{
    std::string text(utf8.size(), '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            const std::size_t run = AsciiPrefixLength(utf8.substr(i));
            out = std::copy_n(utf8.data() + i, run, out);
            i += run;
            continue;
        }
        const std::size_t length = lead >= 0xE0 ? 3 : 2;
        if (lead < 0xC2 || lead >= 0xF0 || i + length > utf8.size()) {
            return std::nullopt;
        }
        char32_t unit = lead & (length == 3 ? 0x0F : 0x1F);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            unit = unit << 6 | (next & 0x3F);
        }
        // A character in more bytes than it needs is no UTF-8, and neither is a surrogate.
        const bool isShortest = unit >= (length == 3 ? 0x800 : 0x80);
        const CharacterTable::BytePair bytes = isShortest && (unit < 0xD800 || unit > 0xDFFF)
                                                   ? table.BytesOf(static_cast<char16_t>(unit))
                                                   : CharacterTable::NO_BYTES;
        if (bytes == CharacterTable::NO_BYTES) {
            return std::nullopt;
        }
        out = std::ranges::copy(bytes, out).out;
        i += length;
    }
    text.resize(out - text.data());
    return text;
}

std::optional<std::string> FromUtf8(std::string_view text, int codePage, OnBadInput onBadInput)
{
    if (AsciiPrefixLength(text) == text.size()) {
        return std::string(text); // as most names and values are, and the same in every code page
    }
    std::optional<std::string> ansi = EncodeUtf8ByTable(text, CharacterTable::OfThisThread(codePage));
    return ansi ? std::move(ansi) : Convert<std::string>(text, CODE_PAGE_UTF8, codePage, onBadInput);
}

std::optional<std::u16string> ToUtf16(std::string_view text, int codePage, OnBadInput onBadInput)
{
    std::optional<std::u16string> units = DecodeByTable(text, CharacterTable::OfThisThread(codePage));
    return units ? std::move(units) : Convert<std::u16string>(text, codePage, CODE_PAGE_UTF16, onBadInput);
}

std::optional<std::string> FromUtf16(std::u16string_view units, int codePage, OnBadInput onBadInput)
{
    std::optional<std::string> text = EncodeByTable(units, CharacterTable::OfThisThread(codePage));
    return text ? std::move(text) : Convert<std::string>(units, CODE_PAGE_UTF16, codePage, onBadInput);
}

std::string EncodeLiteral(std::string_view text, int codePage)
{
    std::optional<std::string> bytes = TryUtf8ToAnsi(text, codePage);
    if (!bytes) {
        throw Exception("Not a " + EncodingName(codePage) + " text: " + Utf8ToAnsi(text));
    }
    return std::move(*bytes);
}

// Appends one BMP character as UTF-8.
char* PutUtf8(char16_t unit, char* out)
{
    if (unit < 0x80) {
        *out++ = static_cast<char>(unit);
    } else if (unit < 0x800) {
        *out++ = static_cast<char>(0xC0 | unit >> 6);
        *out++ = static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | unit >> 12);
        *out++ = static_cast<char>(0x80 | (unit >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (unit & 0x3F));
    }
    return out;
}

} // namespace

CharacterTable& CharacterTable::OfThisThread(int codePage)
{
    thread_local std::map<int, CharacterTable> tables;
    return tables.try_emplace(codePage, codePage).first->second;
}

char16_t CharacterTable::UnitOf(BytePair bytes)
{
    char16_t& unit = FUnits[std::bit_cast<std::uint16_t>(bytes)];
    if (unit == 0) {
        const auto units = Convert<std::u16string>(std::string_view(bytes.data(), bytes.size()), FCodePage,
                                                   CODE_PAGE_UTF16, OnBadInput::Fail);
        unit = units && units->size() == 1 ? units->front() : u'\0';
    }
    return unit;
}

CharacterTable::BytePair CharacterTable::BytesOf(char16_t unit)
{
    BytePair& bytes = FBytes[unit];
    if (bytes == NO_BYTES) {
        const auto text =
            Convert<std::string>(std::u16string_view(&unit, 1), CODE_PAGE_UTF16, FCodePage, OnBadInput::Fail);
        bytes = text && text->size() == 2 ? BytePair{text->front(), text->back()} : NO_BYTES;
    }
    return bytes;
}

AnsiToUtf8Pieces::AnsiToUtf8Pieces(std::string_view text, int codePage)
    : FRest(text), FCodePage(codePage), FTable(CharacterTable::OfThisThread(codePage))
{
}

int AnsiToUtf8Pieces::Read(char* buffer, int size)
{
    char* out = buffer;
    // A character takes at most four bytes, or six for two that iconv converts at once.
    char* const last = buffer + size - 6;
    while (!FFailed && !FRest.empty() && out < last) {
        const char byte = FRest.front();
        if (IsAscii(byte)) {
            // A run of ASCII goes over as it stands, as far as the buffer allows.
            const std::size_t run = AsciiPrefixLength(FRest.substr(0, last - out));
            out = std::copy_n(FRest.begin(), run, out);
            FRest.remove_prefix(run);
        } else if (const char16_t unit = FRest.size() > 1 ? FTable.UnitOf({byte, FRest[1]}) : u'\0'; unit != 0) {
            out = PutUtf8(unit, out);
            FRest.remove_prefix(2);
        } else {
            FFailed = !ConvertOne(out);
        }
    }
    return FFailed && out == buffer ? -1 : static_cast<int>(out - buffer);
}

// What the table does not know, such as a single byte above ASCII, iconv may still convert.
bool AnsiToUtf8Pieces::ConvertOne(char*& out)
{
    iconv_t descriptor = DescriptorOfThisThread(FCodePage, CODE_PAGE_UTF8);
    char* in = const_cast<char*>(FRest.data());
    std::size_t inLeft = std::min<std::size_t>(FRest.size(), 2);
    std::size_t outLeft = 6;
    iconv(descriptor, &in, &inLeft, &out, &outLeft);
    const std::size_t taken = in - FRest.data();
    FRest.remove_prefix(taken);
    return taken > 0;
}

int AnsiCodePage()
{
    return ansiCodePage;
}

void SetAnsiCodePage(int codePage)
{
    DescriptorOfThisThread(codePage, CODE_PAGE_UTF8);
    ansiCodePage = codePage;
}

std::string AnsiToUtf8(std::string_view text, int codePage)
{
    return *Convert<std::string>(text, codePage, CODE_PAGE_UTF8, OnBadInput::Substitute);
}

std::string Utf8ToAnsi(std::string_view text, int codePage)
{
    return *FromUtf8(text, codePage, OnBadInput::Substitute);
}

std::u16string AnsiToUtf16(std::string_view text, int codePage)
{
    return *ToUtf16(text, codePage, OnBadInput::Substitute);
}

std::string Utf16ToAnsi(std::u16string_view text, int codePage)
{
    return *FromUtf16(text, codePage, OnBadInput::Substitute);
}

std::optional<std::string> TryUtf8ToAnsi(std::string_view text, int codePage)
{
    return FromUtf8(text, codePage, OnBadInput::Fail);
}

std::optional<std::u16string> TryAnsiToUtf16(std::string_view text, int codePage)
{
    return ToUtf16(text, codePage, OnBadInput::Fail);
}

std::optional<std::string> TryUtf16ToAnsi(std::u16string_view text, int codePage)
{
    return FromUtf16(text, codePage, OnBadInput::Fail);
}

bool IsLeadByte(char byte, int codePage)
{
    const auto value = static_cast<unsigned char>(byte);
    return (codePage == CODE_PAGE_GBK || codePage == CODE_PAGE_BIG5) && value >= 0x81 && value <= 0xFE;
}

std::size_t CharLength(std::string_view text, std::size_t position)
{
    return position + 1 < text.size() && IsLeadByte(text[position]) ? 2 : 1;
}

std::size_t FindChar(std::string_view text, std::string_view anyOf, std::size_t from)
{
    for (std::size_t position = from; position < text.size(); position += CharLength(text, position)) {
        if (anyOf.find(text[position]) != std::string_view::npos) {
            return position;
        }
    }
    return std::string_view::npos;
}

std::size_t FindLastChar(std::string_view text, std::string_view anyOf)
{
    std::size_t last = std::string_view::npos;
    for (std::size_t found = FindChar(text, anyOf); found != std::string_view::npos;
         found = FindChar(text, anyOf, found + 1)) {
        last = found;
    }
    return last;
}

std::string operator""_gbk(const char* text, std::size_t length)
{
    return EncodeLiteral({text, length}, CODE_PAGE_GBK);
}

std::string operator""_big5(const char* text, std::size_t length)
{
    return EncodeLiteral({text, length}, CODE_PAGE_BIG5);
}

} // namespace qx
