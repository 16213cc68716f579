#include "types/xml/RecordSetXml.h"

#include "platform/system/Ascii.h"
#include "platform/system/XmlReader.h"
#include "types/MessageParameters.h"
#include "types/TException.h"
#include "types/xml/QXIniPlusSAXHandler.h"
#include "types/xml/XmlOperations.h"

#include <array>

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

bool StandsForItself(char byte)
{
    return IsAscii(byte) && ASCII_RULES[static_cast<unsigned char>(byte)].Reference.empty() &&
           ASCII_RULES[static_cast<unsigned char>(byte)].Allowed;
}

bool IsXmlCharacter(char16_t unit)
{
    return (unit >= 0x20 && unit < 0xFFFE) || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

// The length of the escaped text when every character takes the way through the character table.
std::size_t EscapedSize(std::string_view text)
{
    std::size_t size = text.size();
    for (const char byte : text) {
        if (IsAscii(byte)) {
            size += ASCII_RULES[static_cast<unsigned char>(byte)].Reference.size();
            size -= ASCII_RULES[static_cast<unsigned char>(byte)].Reference.empty() ? 0 : 1;
        }
    }
    return size;
}

class Writer {
public:
    explicit Writer(int codePage) : FCodePage(codePage), FTable(CharacterTable::OfThisThread(codePage)) {}

    QXString Write(std::span<const SectionView> sections)
    {
        FText.reserve(TextSize(sections));
        FText += DECLARATION;
        if (sections.empty()) {
            FText += "<elXmlIniPlus/>";
            return std::move(FText);
        }
        FText += "<elXmlIniPlus>";
        for (const auto& [name, records] : sections) {
            WriteSection(name, *records);
        }
        FText += "</elXmlIniPlus>";
        return std::move(FText);
    }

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

    void WriteSection(std::string_view name, const QXPropertyVector& records)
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
        for (const QXProperty& record : records) {
            WriteRecord(record, ++number);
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
            if (!keyWritten || !AppendValue(value)) {
                throw TException(WithParameters(CANNOT_WRITE_ENTRY, {IntToString(number), key}));
            }
            FText += R"("/>)";
        }
        FText += "</elXmlProperty>";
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

    // Each character goes through Unicode and back by the table, as the DOM writer would take it.
    Outcome AppendByTable(std::string_view text)
    {
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t plain = i;
            while (i < text.size() && StandsForItself(text[i])) {
                ++i;
            }
            FText.append(text.data() + plain, i - plain);
            if (i == text.size()) {
                break;
            }
            if (const char byte = text[i]; IsAscii(byte)) {
                const AsciiRule& rule = ASCII_RULES[static_cast<unsigned char>(byte)];
                if (!rule.Allowed) {
                    return Outcome::Unwritable;
                }
                FText += rule.Reference;
                ++i;
                continue;
            }
            const char16_t unit = i + 1 < text.size() ? FTable.UnitOf({text[i], text[i + 1]}) : u'\0';
            const CharacterTable::BytePair bytes = unit != 0 ? FTable.BytesOf(unit) : CharacterTable::NO_BYTES;
            if (bytes == CharacterTable::NO_BYTES) {
                return Outcome::NeedsUnicode;
            }
            if (!IsXmlCharacter(unit)) {
                return Outcome::Unwritable;
            }
            FText.append(bytes.data(), bytes.size());
            i += 2;
        }
        return Outcome::Written;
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
    QXString FText;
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

QXString SectionsToXml(std::span<const SectionView> sections, int codePage)
{
    return Writer(codePage).Write(sections);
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
