#include "platform/system/XmlReader.h"

#include "platform/system/CodePage.h"

#include <QChar>
#include <libxml/parser.h>

#include <algorithm>
#include <bit>
#include <exception>
#include <memory>
#include <vector>

namespace qx {
namespace {

// A whole report travels in one attribute, hence HUGE; without NOENT "&amp;" arrives as "&#38;". Together they would
// let a DOCTYPE expand entities without bound, which is why none is accepted.
constexpr int PARSE_OPTIONS = XML_PARSE_HUGE | XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC;

// How libxml2 lays out each attribute of an element.
enum AttributeField { LocalName, Prefix, Uri, ValueBegin, ValueEnd, FieldCount };

// libxml2 announces an element before it notices that the tag is cut short and lacks its attributes.
bool IsAtEndOfTag(void* parser)
{
    const xmlChar* next = static_cast<xmlParserCtxt*>(parser)->input->cur;
    return next[0] == '>' || (next[0] == '/' && next[1] == '>');
}

// Hands the parser its input piece by piece, so that a long text is never held whole as Unicode.
int ReadPiece(void* source, char* buffer, int size) noexcept
{
    return static_cast<AnsiToUtf8Pieces*>(source)->Read(buffer, size);
}

// A buffer for decoded names and values. libxml2 delivers only valid UTF-8, mostly a few bytes at a time, for which
// a checking decoder would cost more than the parse itself.
class DecodedText {
public:
    std::u16string_view Decode(const xmlChar* utf8) { return Decode({utf8, utf8 + xmlStrlen(utf8)}); }

    std::u16string_view Decode(std::span<const xmlChar> utf8)
    {
        if (FUnits.size() < utf8.size()) {
            FUnits.resize(utf8.size());
        }
        char16_t* out = FUnits.data();
        while (!utf8.empty()) {
            const char32_t character = TakeCharacter(utf8);
            if (QChar::requiresSurrogates(character)) {
                *out++ = QChar::highSurrogate(character);
                *out++ = QChar::lowSurrogate(character);
            } else {
                *out++ = static_cast<char16_t>(character);
            }
        }
        return {FUnits.data(), out};
    }

private:
    static char32_t TakeCharacter(std::span<const xmlChar>& utf8)
    {
        char32_t character = utf8.front();
        std::size_t length = 1;
        if (character >= 0x80) {
            length = std::min<std::size_t>(std::countl_one(utf8.front()), utf8.size());
            character &= 0x7FU >> length;
            for (const xmlChar byte : utf8.subspan(1, length - 1)) {
                character = character << 6 | (byte & 0x3FU);
            }
        }
        utf8 = utf8.subspan(length);
        return character;
    }

    std::vector<char16_t> FUnits;
};

class Reader {
public:
    explicit Reader(ISAXContentHandler* handler) : FHandler(handler) { FHandler->AddRef(); }
    ~Reader() { FHandler->Release(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool Parse(std::string_view text, int codePage)
    {
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                                  xmlFreeParserCtxt);
        if (!parser) {
            return false;
        }
        *parser->sax = Callbacks();
        parser->_private = this;
        AnsiToUtf8Pieces source(text, codePage);
        xmlFreeDoc(xmlCtxtReadIO(parser.get(), ReadPiece, nullptr, &source, nullptr, "UTF-8", PARSE_OPTIONS));
        const bool isReadable = !source.Failed() && parser->wellFormed != 0 && parser->nsWellFormed != 0;
        if (FThrown && isReadable) {
            std::rethrow_exception(FThrown);
        }
        return !FThrown && !FRefused && isReadable && FHandler->endDocument() == SaxResult::Ok;
    }

private:
    static xmlSAXHandler Callbacks()
    {
        xmlSAXHandler callbacks{};
        callbacks.initialized = XML_SAX2_MAGIC;
        callbacks.serror = [](void*, xmlError*) {};
        callbacks.internalSubset = [](void* parser, const xmlChar*, const xmlChar*, const xmlChar*) { Refuse(parser); };
        callbacks.startDocument = [](void* parser) {
            Tell(parser, [](Reader& reader) { return reader.FHandler->startDocument(); });
        };
        callbacks.startElementNs = [](void* parser, const xmlChar* name, const xmlChar*, const xmlChar*, int,
                                      const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
            Tell(parser, [&](Reader& reader) {
                return IsAtEndOfTag(parser) ? reader.StartElement(name, attributeCount, attributes) : SaxResult::Fail;
            });
        };
        callbacks.endElementNs = [](void* parser, const xmlChar* name, const xmlChar*, const xmlChar*) {
            Tell(parser, [&](Reader& reader) { return reader.FHandler->endElement(reader.FName.Decode(name)); });
        };
        callbacks.characters = [](void* parser, const xmlChar* text, int length) {
            Tell(parser, [&](Reader& reader) {
                return reader.FHandler->characters(reader.FText.Decode({text, text + length}));
            });
        };
        callbacks.processingInstruction = [](void* parser, const xmlChar* target, const xmlChar* data) {
            Tell(parser, [&](Reader& reader) {
                return reader.FHandler->processingInstruction(reader.FName.Decode(target), reader.FText.Decode(data));
            });
        };
        return callbacks;
    }

    // Nothing may unwind through the C library: an exception waits until the parser has returned. The parse goes on
    // without the handler, so that a text which does not convert or is malformed further on still gives false.
    template <typename Event>
    static void Tell(void* context, Event event) noexcept
    {
        auto* parser = static_cast<xmlParserCtxt*>(context);
        Reader& reader = *static_cast<Reader*>(parser->_private);
        if (reader.FThrown || reader.FRefused) {
            return;
        }
        try {
            if (event(reader) != SaxResult::Ok) {
                Refuse(parser);
            }
        } catch (...) {
            reader.FThrown = std::current_exception();
        }
    }

    static void Refuse(void* context)
    {
        auto* parser = static_cast<xmlParserCtxt*>(context);
        static_cast<Reader*>(parser->_private)->FRefused = true;
        xmlStopParser(parser);
    }

    SaxResult StartElement(const xmlChar* name, std::size_t count, const xmlChar** fields)
    {
        FAttributes.resize(count);
        FAttributeNames.resize(std::max(FAttributeNames.size(), count));
        for (std::size_t i = 0; i < count; ++i, fields += FieldCount) {
            const auto* value = reinterpret_cast<const char*>(fields[ValueBegin]);
            AttributeNames& names = FAttributeNames[i];
            FAttributes[i] = {fields[Prefix] != nullptr ? names.Prefix.Decode(fields[Prefix]) : std::u16string_view(),
                              names.LocalName.Decode(fields[LocalName]),
                              {value, static_cast<std::size_t>(fields[ValueEnd] - fields[ValueBegin])}};
        }
        return FHandler->startElement(FName.Decode(name), FAttributes);
    }

    ISAXContentHandler* FHandler;
    bool FRefused = false;
    std::exception_ptr FThrown;

    // Kept between events, so that a long text is read without an allocation for each name and value.
    DecodedText FName;
    DecodedText FText;
    struct AttributeNames {
        DecodedText Prefix;
        DecodedText LocalName;
    };
    std::vector<AttributeNames> FAttributeNames;
    std::vector<SaxAttribute> FAttributes;
};

} // namespace

bool ParseXml(std::string_view text, int codePage, ISAXContentHandler* handler)
{
    return Reader(handler).Parse(text, codePage);
}

} // namespace qx
