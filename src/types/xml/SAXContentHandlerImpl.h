// A content handler that accepts every event. A handler is made with new and handed to the reader, whose last
// Release frees it.
#pragma once

#include "platform/system/XmlReader.h"

namespace qx {

// Every event method ignores its arguments and returns Ok, so this handler never asks the reader
// to stop. A derived class can override just the events it needs.
class SAXContentHandlerImpl : public ISAXContentHandler {
public:
    SaxResult QueryInterface(SaxInterface wanted, void** object) override;
    int AddRef() override { return ++FReferences; }
    int Release() override;

    SaxResult putDocumentLocator(const SaxLocator&) override { return SaxResult::Ok; }
    SaxResult startDocument() override { return SaxResult::Ok; }
    SaxResult endDocument() override { return SaxResult::Ok; }
    SaxResult startPrefixMapping(std::u16string_view, std::u16string_view) override { return SaxResult::Ok; }
    SaxResult endPrefixMapping(std::u16string_view) override { return SaxResult::Ok; }
    SaxResult startElement(std::u16string_view, std::span<const SaxAttribute>) override { return SaxResult::Ok; }
    SaxResult endElement(std::u16string_view) override { return SaxResult::Ok; }
    SaxResult characters(std::u16string_view) override { return SaxResult::Ok; }
    SaxResult ignorableWhitespace(std::u16string_view) override { return SaxResult::Ok; }
    SaxResult processingInstruction(std::u16string_view, std::u16string_view) override { return SaxResult::Ok; }
    SaxResult skippedEntity(std::u16string_view) override { return SaxResult::Ok; }

protected:
    // Protected, so that outside code cannot delete a handler directly or put one on the stack: it
    // ends through Release.
    ~SAXContentHandlerImpl() override = default;

private:
    // Starts at 0 because making a handler does not count as a reference: the first AddRef gives
    // 1, and the matching Release brings it back to 0 and deletes the object.
    int FReferences = 0;
};

} // namespace qx
