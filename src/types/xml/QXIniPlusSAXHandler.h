// Fills a record set from its XML form. Elements are told apart by their depth alone; a wrong structure throws
// TException.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXIniPlus.h"
#include "types/xml/SAXContentHandlerImpl.h"

namespace qx {

class QXIniPlusSAXHandler : public SAXContentHandlerImpl {
public:
    explicit QXIniPlusSAXHandler(QXIniPlus& target, int codePage = AnsiCodePage())
        : FTarget(target), FCodePage(codePage)
    {
    }

    SaxResult startDocument() override;
    SaxResult startElement(std::u16string_view localName, std::span<const SaxAttribute> attributes) override;
    SaxResult endElement(std::u16string_view localName) override;

private:
    void StartSection(std::span<const SaxAttribute> attributes);
    void ReadEntry(std::span<const SaxAttribute> attributes);

    QXIniPlus& FTarget;
    int FCodePage;
    int FDepth = 0;
    QXString FSectionName;
    bool FSectionHasEntries = false;
    int FRecordIndex = -1;
    QXProperty FRecord;
};

} // namespace qx
