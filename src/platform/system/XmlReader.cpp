#include "platform/system/XmlReader.h"

#include <QStringDecoder>
#include <libxml/parser.h>

#include <climits>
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

class Reader {
public:
    explicit Reader(ISAXContentHandler* handler) : FHandler(handler) { FHandler->AddRef(); }
    ~Reader() { FHandler->Release(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool Parse(const QByteArray& utf8)
    {
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                                  xmlFreeParserCtxt);
        if (!parser || utf8.size() > INT_MAX) {
            return false;
        }
        *parser->sax = Callbacks();
        parser->_private = this;
        xmlFreeDoc(xmlCtxtReadMemory(parser.get(), utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                     PARSE_OPTIONS));
        if (FThrown) {
            std::rethrow_exception(FThrown);
        }
        return !FRefused && parser->wellFormed != 0 && FHandler->endDocument() == SaxResult::Ok;
    }

private:
    static xmlSAXHandler Callbacks()
    {
        xmlSAXHandler callbacks{};
        callbacks.initialized = XML_SAX2_MAGIC;
        callbacks.serror = [](void*, xmlError*) {};
        callbacks.internalSubset = [](void* parser, const xmlChar*, const xmlChar*, const xmlChar*) {
            Tell(parser, [](Reader&) { return SaxResult::Fail; });
        };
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
            Tell(parser,
                 [&](Reader& reader) { return reader.FHandler->endElement(reader.Decode(reader.FName, name)); });
        };
        callbacks.characters = [](void* parser, const xmlChar* text, int length) {
            Tell(parser, [&](Reader& reader) {
                return reader.FHandler->characters(reader.Decode(reader.FText, {text, length}));
            });
        };
        callbacks.processingInstruction = [](void* parser, const xmlChar* target, const xmlChar* data) {
            Tell(parser, [&](Reader& reader) {
                return reader.FHandler->processingInstruction(reader.Decode(reader.FName, target),
                                                              reader.Decode(reader.FText, data));
            });
        };
        return callbacks;
    }

    // Nothing may unwind through the C library: an exception waits until the parser has returned.
    template <typename Event>
    static void Tell(void* context, Event event) noexcept
    {
        auto* parser = static_cast<xmlParserCtxt*>(context);
        Reader& reader = *static_cast<Reader*>(parser->_private);
        try {
            reader.FRefused = reader.FRefused || event(reader) != SaxResult::Ok;
        } catch (...) {
            reader.FThrown = std::current_exception();
            reader.FRefused = true;
        }
        if (reader.FRefused) {
            xmlStopParser(parser);
        }
    }

    SaxResult StartElement(const xmlChar* name, std::size_t count, const xmlChar** fields)
    {
        FAttributes.resize(std::max(FAttributes.size(), count));
        for (std::size_t i = 0; i < count; ++i, fields += FieldCount) {
            Decode(FAttributes[i].LocalName, fields[LocalName]);
            Decode(FAttributes[i].Value, {fields[ValueBegin], fields[ValueEnd]});
        }
        return FHandler->startElement(Decode(FName, name), {FAttributes.data(), count});
    }

    std::u16string_view Decode(std::u16string& target, const xmlChar* utf8)
    {
        return Decode(target, QByteArrayView(reinterpret_cast<const char*>(utf8)));
    }

    std::u16string_view Decode(std::u16string& target, QByteArrayView utf8)
    {
        target.resize(FDecoder.requiredSpace(utf8.size()));
        auto* begin = reinterpret_cast<QChar*>(target.data());
        target.resize(FDecoder.appendToBuffer(begin, utf8) - begin);
        return target;
    }

    ISAXContentHandler* FHandler;
    bool FRefused = false;
    std::exception_ptr FThrown;

    // Kept between events, so that a long text is read without an allocation for each name and value.
    QStringDecoder FDecoder{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom};
    std::u16string FName;
    std::u16string FText;
    std::vector<SaxAttribute> FAttributes;
};

} // namespace

bool ParseXml(std::u16string_view text, ISAXContentHandler* handler)
{
    return Reader(handler).Parse(QStringView(text).toUtf8());
}

} // namespace qx
