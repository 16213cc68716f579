#include "types/xml/RecordSetXml.h"

#include "platform/system/Ascii.h"
#include "platform/system/XmlReader.h"
#include "types/MessageParameters.h"
#include "types/TException.h"
#include "types/xml/QXIniPlusSAXHandler.h"
#include "types/xml/XmlOperations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <type_traits>

namespace qx {
namespace {

// The bytes that follow are ANSI whatever this says; the back end expects it so.
constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";

constexpr char CANNOT_WRITE_SECTION_NAME[] = "BLXPP08";
constexpr char CANNOT_WRITE_ENTRY[] = "BLXPP10";

class ComScope {
public:
    ComScope() = default;
    ~ComScope()
    {
        if (FInitialised) {
            UninitCom();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool FInitialised = InitCom();
};

// What an attribute value holds for each ASCII byte: the byte itself, a reference, or a byte that XML cannot hold.
// These are the references that the DOM writer uses. None of the escaped bytes is ever the second byte of a
// character, so they are found byte by byte. A zero byte is refused too: cutting the text there would change a value,
// or merge two sections, without a word.
struct AsciiRule {
    std::string_view Reference; // empty for a byte that stands for itself
    bool Allowed = true;
};

constexpr std::array<AsciiRule, 0x80> AsciiRules()
{
    std::array<AsciiRule, 0x80> rules{};
    for (std::size_t byte = 0; byte < 0x20; ++byte) {
        rules[byte].Allowed = false;
    }
    rules['\t'] = {"&#9;"};
    rules['\n'] = {"&#10;"};
    rules['\r'] = {"&#13;"};
    rules['&'] = {"&amp;"};
    rules['<'] = {"&lt;"};
    rules['>'] = {"&gt;"};
    rules['"'] = {"&quot;"};
    return rules;
}

constexpr std::array<AsciiRule, 0x80> ASCII_RULES = AsciiRules();

constexpr std::array<bool, 0x100> PlainBytes()
{
    std::array<bool, 0x100> plain{};
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
        plain[byte] = ASCII_RULES[byte].Reference.empty() && ASCII_RULES[byte].Allowed;
    }
    return plain;
}

constexpr std::array<bool, 0x100> PLAIN_BYTES = PlainBytes();

bool StandsForItself(char byte)
{
    return PLAIN_BYTES[static_cast<unsigned char>(byte)];
}

bool IsXmlCharacter(char16_t unit)
{
    return (unit >= 0x20 && unit < 0xFFFE) || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

// How many bytes the reference of each ASCII byte adds to it.
constexpr std::array<std::uint8_t, 0x100> ExtraSizes()
{
    std::array<std::uint8_t, 0x100> extra{};
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
        const std::size_t reference = ASCII_RULES[byte].Reference.size();
        extra[byte] = static_cast<std::uint8_t>(reference == 0 ? 0 : reference - 1);
    }
    return extra;
}

constexpr std::array<std::uint8_t, 0x100> EXTRA_SIZES = ExtraSizes();

// The length of the escaped text when every character takes the way through the character table.
std::size_t EscapedSize(std::string_view text)
{
    std::size_t size = text.size();
    for (const char byte : text) {
        size += EXTRA_SIZES[static_cast<unsigned char>(byte)];
    }
    return size;
}

// How much of the text a writer with a sink gathers before it hands it on, and the longest slice of a value that it
// escapes at once.
constexpr std::size_t PIECE_SIZE = 1024 * 1024;

class Writer {
public:
    // Without a sink, the whole text is the result of Write; with one, it is handed on in pieces.
    explicit Writer(int codePage, const XmlSink* sink = nullptr)
        : FCodePage(codePage), FTable(CharacterTable::OfThisThread(codePage)), FSink(sink)
    {
    }

    QXString Write(std::span<const SectionView> sections)
    {
        Begin(sections);
        for (const auto& [name, records] : sections) {
            WriteSection(name, *records);
        }
        return End(sections.empty());
    }

    // The same, letting each record go once it is written. A long value that repeats one before it is let go at once
    // and written as a copy of that one's escaped form: a report's files are stored with its package text in two
    // records, which need not be held twice beside the text.
    QXString Take(QXIniPlus& recordSet)
    {
        const std::size_t repeated = LetRepeatsGo(recordSet);
        Begin(SectionViews(recordSet), repeated);
        for (auto& [name, records] : recordSet) {
            WriteSection(name, records);
        }
        return End(recordSet.empty());
    }

    bool HasSinkFailed() const { return FSinkFailed; }

private:
    enum class Outcome { Written, Unwritable, NeedsUnicode };

    static std::size_t TextSize(std::span<const SectionView> sections)
    {
        std::size_t size = DECLARATION.size() + 32;
        for (const auto& [name, records] : sections) {
            size += EscapedSize(name) + 48;
            for (const QXProperty& record : *records) {
                size += 32;
                for (const auto& [key, value] : record) {
                    size += EscapedSize(key) + EscapedSize(value) + 32;
                }
            }
        }
        return size;
    }

    // The size of the repeated values' escaped forms, which the text will take too.
    std::size_t LetRepeatsGo(QXIniPlus& recordSet)
    {
        std::vector<const QXString*> longValues;
        std::size_t size = 0;
        for (auto& [name, records] : recordSet) {
            for (QXProperty& record : records) {
                for (auto& [key, value] : record) {
                    if (value.size() <= PIECE_SIZE) {
                        continue;
                    }
                    const auto first = std::ranges::find_if(longValues, [&](const QXString* v) { return *v == value; });
                    if (first == longValues.end()) {
                        longValues.push_back(&value);
                        continue;
                    }
                    size += EscapedSize(value);
                    FRepeats.emplace(&value, *first);
                    QXString().swap(value);
                }
            }
        }
        return size;
    }

    void Begin(std::span<const SectionView> sections, std::size_t repeated = 0)
    {
        FText.reserve(FSink != nullptr ? 2 * PIECE_SIZE : TextSize(sections) + repeated);
        FText += DECLARATION;
        FText += sections.empty() ? "<elXmlIniPlus/>" : "<elXmlIniPlus>";
    }

    QXString End(bool isEmpty)
    {
        if (!isEmpty) {
            FText += "</elXmlIniPlus>";
        }
        return Finished();
    }

    // Records that may be changed are let go as they are written.
    template <typename Records>
    void WriteSection(std::string_view name, Records& records)
    {
        FText += R"(<Section SectionName=")";
        if (!AppendValue(name)) {
            throw TException(CANNOT_WRITE_SECTION_NAME);
        }
        if (records.empty()) {
            FText += R"("/>)";
            return;
        }
        FText += R"(">)";
        int number = 0;
        for (auto& record : records) {
            WriteRecord(record, ++number);
            if constexpr (!std::is_const_v<Records>) {
                record = QXProperty();
            }
        }
        FText += "</Section>";
    }

    void WriteRecord(const QXProperty& record, int number)
    {
        if (record.empty()) {
            FText += "<elXmlProperty/>";
            return;
        }
        FText += "<elXmlProperty>";
        for (const auto& [key, value] : record) {
            FText += R"(<Attribute key=")";
            const bool keyWritten = AppendValue(key);
            FText += R"(" value=")";
            if (!keyWritten || !AppendRecordValue(value)) {
                throw TException(WithParameters(CANNOT_WRITE_ENTRY, {IntToString(number), key}));
            }
            FText += R"("/>)";
        }
        FText += "</elXmlProperty>";
        HandOn(PIECE_SIZE);
    }

    bool AppendRecordValue(const QXString& value)
    {
        if (const auto repeat = FRepeats.find(&value); repeat != FRepeats.end()) {
            const auto [start, size] = FWritten.at(repeat->second);
            FText.append(FText, start, size);
            return true;
        }
        const std::size_t start = FText.size();
        if (!AppendLongValue(value)) {
            return false;
        }
        if (!FRepeats.empty() && value.size() > PIECE_SIZE) {
            FWritten.emplace(&value, std::pair(start, FText.size() - start));
        }
        return true;
    }

    // With a sink, a long value goes in slices of whole characters, each escaped as it would be within the whole.
    bool AppendLongValue(std::string_view text)
    {
        while (FSink != nullptr && text.size() > PIECE_SIZE) {
            std::size_t cut = 0;
            while (cut < PIECE_SIZE) {
                cut += IsLeadByte(text[cut], FCodePage) ? 2 : 1;
            }
            if (!AppendValue(text.substr(0, cut))) {
                return false;
            }
            text.remove_prefix(cut);
            HandOn(PIECE_SIZE);
        }
        return AppendValue(text);
    }

    // Hands the text gathered so far to the sink once it has at least the size. After a failure the writing goes on
    // to its end, so that an unwritable value still throws, but nothing more is handed on.
    void HandOn(std::size_t size)
    {
        if (FSink == nullptr || FText.size() < size) {
            return;
        }
        FSinkFailed = FSinkFailed || !(*FSink)(FText);
        FText.clear();
    }

    QXString Finished()
    {
        HandOn(0);
        return std::move(FText);
    }

    bool AppendValue(std::string_view text)
    {
        const std::size_t start = FText.size();
        const Outcome outcome = AppendByTable(text);
        if (outcome == Outcome::NeedsUnicode) {
            FText.resize(start);
            return AppendThroughUnicode(text);
        }
        return outcome == Outcome::Written;
    }

    // Each character goes through Unicode and back by the table, as the DOM writer would take it. Most come back as
    // they were, and the runs of those are copied whole.
    Outcome AppendByTable(std::string_view text)
    {
        const char* const end = text.data() + text.size();
        const char* run = text.data();
        const char* at = run;
        const auto flush = [&] {
            if (at != run) {
                FText.append(run, at - run);
            }
        };
        while (at != end) {
            while (at != end && StandsForItself(*at)) {
                ++at;
            }
            if (at == end) {
                break;
            }
            if (IsAscii(*at)) {
                const AsciiRule& rule = ASCII_RULES[static_cast<unsigned char>(*at)];
                if (!rule.Allowed) {
                    return Outcome::Unwritable;
                }
                flush();
                FText += rule.Reference;
                run = ++at;
                continue;
            }
            const CharacterTable::BytePair pair = {at[0], at + 1 != end ? at[1] : '\0'};
            const Way way = WayOf(pair);
            if (way == Way::AsItIs) {
                at += 2;
                continue;
            }
            if (way != Way::OtherBytes) {
                return way == Way::NeedsUnicode ? Outcome::NeedsUnicode : Outcome::Unwritable;
            }
            flush();
            FText.append(FTable.BytesOf(FTable.UnitOf(pair)).data(), 2);
            run = at += 2;
        }
        flush();
        return Outcome::Written;
    }

    enum class Way : std::uint8_t { Unknown, AsItIs, OtherBytes, NeedsUnicode, Unwritable };

    // What the table makes of two bytes that begin with one above ASCII, remembered for the rest of the request.
    Way WayOf(CharacterTable::BytePair pair)
    {
        Way& way = FWays[std::bit_cast<std::uint16_t>(pair)];
        if (way == Way::Unknown) {
            const char16_t unit = pair[1] != '\0' ? FTable.UnitOf(pair) : u'\0';
            const CharacterTable::BytePair bytes = unit != 0 ? FTable.BytesOf(unit) : CharacterTable::NO_BYTES;
            way = bytes == CharacterTable::NO_BYTES ? Way::NeedsUnicode
                  : !IsXmlCharacter(unit)           ? Way::Unwritable
                  : bytes == pair                   ? Way::AsItIs
                                                    : Way::OtherBytes;
        }
        return way;
    }

    // The way for what the table does not know, such as a byte above ASCII that is a character alone.
    bool AppendThroughUnicode(std::string_view text)
    {
        const std::optional<std::u16string> units = TryAnsiToUtf16(text, FCodePage);
        if (!units || !std::all_of(units->begin(), units->end(), IsXmlCharacter)) {
            return false;
        }
        std::u16string escaped;
        for (const char16_t unit : *units) {
            if (unit < 0x80 && !ASCII_RULES[unit].Reference.empty()) {
                escaped.append(ASCII_RULES[unit].Reference.begin(), ASCII_RULES[unit].Reference.end());
            } else {
                escaped += unit;
            }
        }
        FText += Utf16ToAnsi(escaped, FCodePage);
        return true;
    }

    int FCodePage;
    CharacterTable& FTable;
    std::vector<Way> FWays = std::vector<Way>(0x10000);
    QXString FText;
    // Where a value lies in a set that is taken: the values that repeat one before them, with that one, and where the
    // escaped forms of long values were written in the text. Only the addresses are kept once a record has gone.
    std::map<const QXString*, const QXString*> FRepeats;
    std::map<const QXString*, std::pair<std::size_t, std::size_t>> FWritten;
    const XmlSink* FSink;
    bool FSinkFailed = false;
};

} // namespace

std::vector<SectionView> SectionViews(const QXIniPlus& recordSet)
{
    std::vector<SectionView> sections;
    sections.reserve(recordSet.size());
    for (const auto& [name, records] : recordSet) {
        sections.push_back({name, &records});
    }
    return sections;
}

QXString IniPlusToXml(const QXIniPlus& recordSet, int codePage)
{
    return SectionsToXml(SectionViews(recordSet), codePage);
}

QXString IniPlusToXml(QXIniPlus&& recordSet, int codePage)
{
    return Writer(codePage).Take(recordSet);
}

QXString SectionsToXml(std::span<const SectionView> sections, int codePage)
{
    return Writer(codePage).Write(sections);
}

bool WriteIniPlusXml(const QXIniPlus& recordSet, const XmlSink& sink, int codePage)
{
    Writer writer(codePage, &sink);
    writer.Write(SectionViews(recordSet));
    return !writer.HasSinkFailed();
}

bool XmlToIniPlus(std::string_view xml, QXIniPlus& target, int codePage)
{
    CheckedLength(xml.size());
    if (xml.empty()) {
        return false;
    }
    const ComScope com;
    return ParseXml(xml, codePage, new QXIniPlusSAXHandler(target, codePage));
}

} // namespace qx
