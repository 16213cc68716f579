// Streams an XML text to a handler without building a document. Any thread may call it, after InitXml.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qx {

// A handler's answer; anything but Ok ends the parse as a failure.
enum class SaxResult { Ok, Fail, NoInterface };

enum class SaxInterface { Unknown, ContentHandler, ErrorHandler };

// A name is whole only with its prefix: p:key is not key.
struct SaxAttribute {
    std::u16string_view Prefix;
    std::u16string_view LocalName;
    std::string_view Value; // UTF-8, as the parser has it, since one value can hold a whole report
};

struct SaxLocator {
    int Line = 1;
    int Column = 1;
};

// The texts that a handler is given are valid during the call only. Handlers count their references and free
// themselves. The reader knows no DTD and reports elements by their local names, so it never has a locator, prefix
// mappings, ignorable white space or skipped entities to tell of.
class ISAXContentHandler {
public:
    virtual SaxResult QueryInterface(SaxInterface wanted, void** object) = 0;
    virtual int AddRef() = 0;
    virtual int Release() = 0;

    virtual SaxResult putDocumentLocator(const SaxLocator& locator) = 0;
    virtual SaxResult startDocument() = 0;
    virtual SaxResult endDocument() = 0;
    virtual SaxResult startPrefixMapping(std::u16string_view prefix, std::u16string_view uri) = 0;
    virtual SaxResult endPrefixMapping(std::u16string_view prefix) = 0;
    virtual SaxResult startElement(std::u16string_view localName, std::span<const SaxAttribute> attributes) = 0;
    virtual SaxResult endElement(std::u16string_view localName) = 0;
    virtual SaxResult characters(std::u16string_view text) = 0;
    virtual SaxResult ignorableWhitespace(std::u16string_view text) = 0;
    virtual SaxResult processingInstruction(std::u16string_view target, std::u16string_view data) = 0;
    virtual SaxResult skippedEntity(std::u16string_view name) = 0;

protected:
    virtual ~ISAXContentHandler() = default;
};

// False for malformed text, which includes any DOCTYPE and any prefix that no namespace declares, and for text that the
// code page does not convert. The text is converted piece by piece as the parser asks, and the encoding that it
// declares is ignored. The handler is referenced for the length of the parse. What it throws ends its part: the text
// is still read to its end, and the exception reaches the caller only when the text converts and is well-formed;
// otherwise the answer is false.
bool ParseXml(std::string_view text, int codePage, ISAXContentHandler* handler);

} // namespace qx
