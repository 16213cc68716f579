#include "types/xml/RecordSetReader.h"

#include <charconv>
#include <cstring>

namespace qx {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

class Reader {
public:
    Reader(std::string_view text, int codePage)
        : FRest(text), FCodePage(codePage), FTable(CharacterTable::OfThisThread(codePage))
    {
    }

    std::optional<QXIniPlus> Read()
    {
        SkipDeclaration();
        QXIniPlus request;
        const std::optional<bool> hasSections = Open("elXmlIniPlus", {});
        if (!hasSections) {
            return std::nullopt;
        }
        while (*hasSections && !Close("elXmlIniPlus")) {
            if (!ReadSection(request)) {
                return std::nullopt;
            }
        }
        SkipSpace();
        return FRest.empty() ? std::optional(std::move(request)) : std::nullopt;
    }

private:
    using Attributes = std::vector<std::pair<std::string_view, QXString*>>;

    bool ReadSection(QXIniPlus& request)
    {
        QXString name;
        const std::optional<bool> hasRecords = Open("Section", {{"SectionName", &name}});
        if (!hasRecords) {
            return false;
        }
        QXPropertyVector& records = request[name];
        bool hasEntries = false;
        std::size_t index = 0;
        while (*hasRecords && !Close("Section")) {
            QXProperty record;
            if (!ReadRecord(record)) {
                return false;
            }
            if (!record.empty()) {
                hasEntries = true;
                // A record takes the place of the one with its index, as a reader by depth would put it.
                (index < records.size() ? records[index] : records.emplace_back()) = std::move(record);
            }
            ++index;
        }
        if (!hasEntries) {
            records.clear();
        }
        return true;
    }

    bool ReadRecord(QXProperty& record)
    {
        const std::optional<bool> hasEntries = Open("elXmlProperty", {});
        if (!hasEntries) {
            return false;
        }
        while (*hasEntries && !Close("elXmlProperty")) {
            QXString key;
            QXString value;
            if (Open("Attribute", {{"key", &key}, {"value", &value}}) != false) {
                return false;
            }
            record.insert_or_assign(std::move(key), std::move(value));
        }
        return true;
    }

    void SkipSpace() { FRest.remove_prefix(std::min(FRest.find_first_not_of(SPACE), FRest.size())); }

    void SkipDeclaration()
    {
        if (FRest.starts_with("<?xml")) {
            const std::size_t end = FRest.find("?>");
            FRest.remove_prefix(end == std::string_view::npos ? 0 : end + 2);
        }
    }

    bool Take(std::string_view expected)
    {
        if (!FRest.starts_with(expected)) {
            return false;
        }
        FRest.remove_prefix(expected.size());
        return true;
    }

    // A start tag with exactly these attributes, in any order: true when it opens content, false when it is empty,
    // nothing when it is not there.
    std::optional<bool> Open(std::string_view name, const Attributes& attributes)
    {
        SkipSpace();
        if (!Take("<") || !Take(name)) {
            return std::nullopt;
        }
        std::size_t found = 0;
        while (true) {
            const std::size_t before = FRest.size();
            SkipSpace();
            if (Take("/>")) {
                return found == attributes.size() ? std::optional(false) : std::nullopt;
            }
            if (Take(">")) {
                return found == attributes.size() ? std::optional(true) : std::nullopt;
            }
            if (FRest.size() == before || !ReadAttribute(attributes)) {
                return std::nullopt;
            }
            ++found;
        }
    }

    bool Close(std::string_view name)
    {
        SkipSpace();
        const std::string_view rest = FRest;
        if (Take("</") && Take(name)) {
            SkipSpace();
            if (Take(">")) {
                return true;
            }
        }
        FRest = rest;
        return false;
    }

    bool ReadAttribute(const Attributes& attributes)
    {
        const std::size_t equals = FRest.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view name = FRest.substr(0, FRest.find_last_not_of(SPACE, equals - 1) + 1);
        FRest.remove_prefix(equals + 1);
        SkipSpace();
        QXString* target = nullptr;
        for (const auto& [wanted, value] : attributes) {
            target = wanted == name ? value : target;
        }
        if (target == nullptr || !target->empty() || FRest.empty() || (FRest[0] != '"' && FRest[0] != '\'')) {
            return false;
        }
        const std::size_t end = FRest.find(FRest[0], 1);
        if (end == std::string_view::npos || !Decode(FRest.substr(1, end - 1), *target)) {
            return false;
        }
        FRest.remove_prefix(end + 1);
        return true;
    }

    // What a value takes once its references are resolved, at most: a text can be a whole report.
    static std::size_t DecodedSize(std::string_view raw)
    {
        std::size_t size = raw.size();
        for (std::size_t at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
            const std::size_t end = raw.find(';', at);
            const std::size_t made = at + 1 < raw.size() && raw[at + 1] == '#' ? 2 : 1; // a number can make two bytes
            const std::size_t length = end == std::string_view::npos ? 0 : end + 1 - at;
            size -= length < made ? 0 : length - made;
        }
        return size;
    }

    // None of the bytes that XML gives a meaning is ever the second byte of a character.
    bool Decode(std::string_view raw, QXString& value) const
    {
        value.reserve(DecodedSize(raw));
        while (!raw.empty()) {
            const std::size_t special = raw.find_first_of("&<\t\r\n");
            const std::string_view run = raw.substr(0, special);
            if (!IsText(run)) {
                return false;
            }
            value.append(run);
            if (special == std::string_view::npos) {
                break;
            }
            raw.remove_prefix(special);
            if (raw[0] == '<') {
                return false;
            }
            if (raw[0] != '&') {
                value += ' '; // attribute values are normalised: a line end or tab is a blank
                raw.remove_prefix(raw.starts_with("\r\n") ? 2 : 1);
                continue;
            }
            const std::size_t semicolon = raw.find(';');
            if (semicolon == std::string_view::npos || !AppendReference(raw.substr(1, semicolon - 1), value)) {
                return false;
            }
            raw.remove_prefix(semicolon + 1);
        }
        return true;
    }

    // Whether the bytes are characters of the code page that XML allows, as a parser that converts them would find:
    // no control character, and no byte that begins no character or begins one that the page lacks.
    bool IsText(std::string_view run) const
    {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const auto byte = static_cast<unsigned char>(run[i]);
            if (byte < ' ') {
                return false;
            }
            if (byte < 0x80) {
                continue;
            }
            if (!IsLeadByte(run[i], FCodePage)) {
                if (!TryAnsiToUtf16(run.substr(i, 1), FCodePage)) {
                    return false;
                }
                continue;
            }
            if (i + 1 == run.size() || FTable.UnitOf({run[i], run[i + 1]}) == 0) {
                return false;
            }
            ++i;
        }
        return true;
    }

    // A character reference counts only for a character that XML allows and the code page has.
    bool AppendReference(std::string_view name, QXString& value) const
    {
        constexpr std::pair<std::string_view, char> ENTITIES[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [entity, character] : ENTITIES) {
            if (name == entity) {
                value += character;
                return true;
            }
        }
        if (!name.starts_with('#') || name.size() < 2) {
            return false;
        }
        const bool hexadecimal = name[1] == 'x';
        const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
        std::uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hexadecimal ? 16 : 10);
        const bool isAllowed = code >= ' ' || code == '\t' || code == '\n' || code == '\r';
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || !isAllowed ||
            isSurrogate || code >= 0xFFFE) {
            return false;
        }
        const std::optional<std::string> bytes =
            TryUtf16ToAnsi(std::u16string(1, static_cast<char16_t>(code)), FCodePage);
        if (!bytes) {
            return false;
        }
        value += *bytes;
        return true;
    }

    std::string_view FRest;
    int FCodePage;
    CharacterTable& FTable;
};

} // namespace

std::optional<QXIniPlus> ReadRecordSet(std::string_view xml, int codePage)
{
    return Reader(xml, codePage).Read();
}

} // namespace qx
