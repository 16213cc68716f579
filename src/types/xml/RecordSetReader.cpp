#include "types/xml/RecordSetReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace qx {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

// The bytes that end a run of a value's text: a reference, a tag that has no place there, and the blanks that are
// normalised.
constexpr std::array<bool, 256> SPECIAL_BYTES = [] {
    std::array<bool, 256> special{};
    for (const char c : {'&', '<', '\t', '\r', '\n'}) {
        special[static_cast<unsigned char>(c)] = true;
    }
    return special;
}();

std::array<bool, 256> LeadBytes(int codePage)
{
    std::array<bool, 256> lead{};
    for (std::size_t byte = 0x80; byte < lead.size(); ++byte) {
        lead[byte] = IsLeadByte(static_cast<char>(byte), codePage);
    }
    return lead;
}

// As find_first_of would, without a search of the set for each byte.
std::size_t FindSpecial(std::string_view raw)
{
    const auto at = std::ranges::find_if(raw, [](char c) { return SPECIAL_BYTES[static_cast<unsigned char>(c)]; });
    return at == raw.end() ? std::string_view::npos : static_cast<std::size_t>(at - raw.begin());
}

class Reader {
public:
    Reader(std::string_view text, int codePage, std::size_t longest = std::string_view::npos,
           LeftValues* left = nullptr)
        : FRest(text), FCodePage(codePage), FTable(CharacterTable::OfThisThread(codePage)), FLongest(longest),
          FLeft(left)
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

    // Hands the value on in pieces of about the size, each decoded as it would be within the whole.
    bool DecodePieces(std::string_view raw, const std::function<bool(std::string_view)>& use,
                      std::size_t pieceSize = std::size_t{1} << 20) const
    {
        QXString piece;
        while (!raw.empty()) {
            const std::size_t cut = PieceEnd(raw, pieceSize);
            piece.clear();
            piece.reserve(cut); // a reference is never shorter than what it makes
            if (!DecodeInto(raw.substr(0, cut), piece) || !use(piece)) {
                return false;
            }
            raw.remove_prefix(cut);
        }
        return true;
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
            std::vector<std::pair<QXString, std::string_view>> left;
            if (!ReadRecord(record, left)) {
                return false;
            }
            if (!record.empty()) {
                hasEntries = true;
                // A record takes the place of the one with its index, as a reader by depth would put it.
                (index < records.size() ? records[index] : records.emplace_back()) = std::move(record);
                Leave(name, index, std::move(left));
            }
            ++index;
        }
        if (!hasEntries) {
            records.clear();
            if (FLeft != nullptr) {
                std::erase_if(*FLeft, [&](const LeftValue& v) { return v.Section == name; });
            }
        }
        return true;
    }

    // With the values that were left in the text, by their keys.
    bool ReadRecord(QXProperty& record, std::vector<std::pair<QXString, std::string_view>>& left)
    {
        const std::optional<bool> hasEntries = Open("elXmlProperty", {});
        if (!hasEntries) {
            return false;
        }
        while (*hasEntries && !Close("elXmlProperty")) {
            QXString key;
            QXString value;
            FLeftRaw.reset();
            if (Open("Attribute", {{"key", &key}, {"value", &value}}) != false) {
                return false;
            }
            std::erase_if(left, [&](const auto& earlier) { return earlier.first == key; });
            if (FLeftRaw) {
                left.emplace_back(key, *FLeftRaw);
            }
            record.insert_or_assign(std::move(key), std::move(value));
        }
        return true;
    }

    void Leave(const QXString& section, std::size_t index, std::vector<std::pair<QXString, std::string_view>> left)
    {
        if (FLeft == nullptr) {
            return;
        }
        std::erase_if(*FLeft, [&](const LeftValue& v) { return v.Section == section && v.Record == index; });
        for (auto& [key, raw] : left) {
            FLeft->push_back({.Section = section, .Record = index, .Key = std::move(key), .Raw = raw});
        }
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
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view raw = FRest.substr(1, end - 1);
        if (name == "value" && raw.size() > FLongest) {
            if (FLeftRaw || !DecodePieces(raw, [](std::string_view) { return true; })) {
                return false;
            }
            FLeftRaw = raw;
        } else if (!Decode(raw, *target)) {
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

    // Where a piece of about the size ends. Neither "&" nor ";" is ever the second byte of a character, and a
    // reference ends at the first ";" after its "&", so a text of references, such as a package, is cut before the
    // last "&" or after the last ";"; any other is cut where a character ends after the size.
    std::size_t PieceEnd(std::string_view raw, std::size_t size) const
    {
        if (raw.size() <= size) {
            return raw.size();
        }
        const std::size_t last = raw.substr(0, size).find_last_of("&;");
        if (last != std::string_view::npos && (raw[last] == ';' || last > 0)) {
            return raw[last] == ';' ? last + 1 : last;
        }
        std::size_t cut = 0;
        while (cut < raw.size() && cut < size) {
            if (raw[cut] == '&') {
                cut = std::min(raw.find(';', cut), raw.size() - 1) + 1;
            } else {
                const bool isPair = raw[cut] == '\r' ? raw.substr(cut + 1).starts_with('\n')
                                                     : FLeadBytes[static_cast<unsigned char>(raw[cut])];
                cut = std::min(cut + (isPair ? 2 : 1), raw.size());
            }
        }
        return cut;
    }

    // None of the bytes that XML gives a meaning is ever the second byte of a character.
    bool Decode(std::string_view raw, QXString& value) const
    {
        value.reserve(DecodedSize(raw));
        return DecodeInto(raw, value);
    }

    bool DecodeInto(std::string_view raw, QXString& value) const
    {
        while (!raw.empty()) {
            const std::size_t special = FindSpecial(raw);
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
            if (!FLeadBytes[byte]) {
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
        static constexpr std::pair<std::string_view, char> ENTITIES[] = {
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
    std::array<bool, 256> FLeadBytes = LeadBytes(FCodePage);
    std::size_t FLongest;
    LeftValues* FLeft;
    std::optional<std::string_view> FLeftRaw; // of the attribute being read
};

} // namespace

std::optional<QXIniPlus> ReadRecordSet(std::string_view xml, int codePage)
{
    return Reader(xml, codePage).Read();
}

std::optional<QXIniPlus> ReadRecordSet(std::string_view xml, int codePage, std::size_t longest, LeftValues& left)
{
    left.clear();
    std::optional<QXIniPlus> read = Reader(xml, codePage, longest, &left).Read();
    if (!read) {
        left.clear();
    }
    return read;
}

bool DecodeLeftValue(const LeftValue& value, int codePage, const std::function<bool(std::string_view)>& use,
                     std::size_t pieceSize)
{
    return Reader({}, codePage).DecodePieces(value.Raw, use, pieceSize);
}

void PutBackLeftValues(QXIniPlus& set, const LeftValues& left, int codePage)
{
    for (const LeftValue& value : left) {
        QXString decoded;
        DecodeLeftValue(value, codePage, [&decoded](std::string_view piece) {
            decoded += piece;
            return true;
        });
        set[value.Section].at(value.Record).SetValue(value.Key, std::move(decoded));
    }
}

} // namespace qx
