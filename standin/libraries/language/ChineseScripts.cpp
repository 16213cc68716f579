#include "standin/libraries/language/ChineseScripts.h"

#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"

#include <unicode/translit.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace qx::standin {
namespace {

constexpr std::size_t CHARACTER_BYTES = 2;
constexpr char16_t WIDE_QUESTION_MARK = u'？';

// Long replies repeat the same few names, and transliteration is slow.
constexpr std::size_t MAX_REMEMBERED_RUNS = 100'000;

// The transliteration chooses a few forms that Big5 lacks.
char16_t Big5Form(char16_t character)
{
    constexpr std::u16string_view LACKING = u"啓爲衆綫着麽";
    constexpr std::u16string_view PRESENT = u"啟為眾線著麼";
    const std::size_t index = LACKING.find(character);
    return index == std::u16string_view::npos ? character : PRESENT[index];
}

// The number of bytes that the double-byte characters at the start of the text take.
std::size_t RunLength(std::string_view text, int codePage)
{
    constexpr unsigned char FIRST_TRAIL_BYTE = 0x40;
    std::size_t length = 0;
    while (length + 1 < text.size() && IsLeadByte(text[length], codePage) &&
           static_cast<unsigned char>(text[length + 1]) >= FIRST_TRAIL_BYTE) {
        length += CHARACTER_BYTES;
    }
    return length;
}

class Converter {
public:
    Converter(int from, int to, const char* rules) : FFrom(from), FTo(to)
    {
        UErrorCode status = U_ZERO_ERROR;
        FScript.reset(icu::Transliterator::createInstance(rules, UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            throw Exception(std::string("Cannot load the transliteration ") + rules);
        }
    }

    // Works on whole runs of Chinese, since the right form of some characters depends on the word that they are in.
    std::string Convert(std::string_view text)
    {
        const std::scoped_lock lock(FMutex);
        std::string converted;
        converted.reserve(text.size());
        while (converted.size() < text.size()) {
            const std::string_view rest = text.substr(converted.size());
            if (const std::size_t length = RunLength(rest, FFrom); length > 0) {
                converted += Remembered(std::string(rest.substr(0, length)));
            } else {
                converted += IsAscii(rest[0]) ? rest[0] : '?';
            }
        }
        return converted;
    }

private:
    const std::string& Remembered(const std::string& run)
    {
        if (const auto known = FRuns.find(run); known != FRuns.end()) {
            return known->second;
        }
        if (FRuns.size() == MAX_REMEMBERED_RUNS) {
            FRuns.clear();
        }
        return FRuns.emplace(run, ConvertRun(run)).first->second;
    }

    std::string ConvertRun(std::string_view run) const
    {
        icu::UnicodeString source;
        for (std::size_t position = 0; position < run.size(); position += CHARACTER_BYTES) {
            const auto decoded = TryAnsiToUtf16(run.substr(position, CHARACTER_BYTES), FFrom);
            source.append(decoded ? decoded->front() : WIDE_QUESTION_MARK);
        }
        icu::UnicodeString target = source;
        FScript->transliterate(target);
        if (target.length() != source.length()) {
            target = source;
        }

        std::string converted;
        for (int i = 0; i < source.length(); ++i) {
            converted += FirstEncodable({target[i], Big5Form(target[i]), source[i]});
        }
        return converted;
    }

    std::string FirstEncodable(std::initializer_list<char16_t> candidates) const
    {
        for (const char16_t candidate : candidates) {
            const std::optional<std::string> bytes = TryUtf16ToAnsi({&candidate, 1}, FTo);
            if (bytes && bytes->size() == CHARACTER_BYTES) {
                return *bytes;
            }
        }
        return Utf16ToAnsi({&WIDE_QUESTION_MARK, 1}, FTo);
    }

    int FFrom;
    int FTo;
    std::mutex FMutex;
    std::unique_ptr<icu::Transliterator> FScript;
    std::unordered_map<std::string, std::string> FRuns;
};

} // namespace

std::string GbkToBig5(std::string_view text)
{
    if (IsAsciiText(text)) {
        return std::string(text);
    }
    static Converter converter(CODE_PAGE_GBK, CODE_PAGE_BIG5, "Simplified-Traditional");
    return converter.Convert(text);
}

std::string Big5ToGbk(std::string_view text)
{
    if (IsAsciiText(text)) {
        return std::string(text);
    }
    static Converter converter(CODE_PAGE_BIG5, CODE_PAGE_GBK, "Traditional-Simplified");
    return converter.Convert(text);
}

} // namespace qx::standin
