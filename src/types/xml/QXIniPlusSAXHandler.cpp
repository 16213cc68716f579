/*
 * Turns a stream of XML events into sections, records and entries. FDepth says which level an
 * element is on; entries gather in FRecord, which goes to the target when its element ends.
 * startDocument must come first when a handler is used again, since an exception leaves the depth
 * where it was.
 */
#include "types/xml/QXIniPlusSAXHandler.h"

#include "types/TException.h"

#include <utility>

namespace qx {
namespace {

enum Depth { Root = 1, Section, Record, Entry };

constexpr char SCHEMA_ERROR[] = "XML schema error";

} // namespace

SaxResult QXIniPlusSAXHandler::startDocument()
{
    FTarget.clear();
    FDepth = 0;
    return SaxResult::Ok;
}

SaxResult QXIniPlusSAXHandler::startElement(std::u16string_view, std::span<const SaxAttribute> attributes)
{
    switch (++FDepth) {
    case Root:
        FTarget.clear();
        break;
    case Section:
        StartSection(attributes);
        break;
    case Record:
        // Empty records are counted too but not stored, so a filled record behind an empty one is
        // handed on with index 1.
        ++FRecordIndex;
        FRecord.clear();
        break;
    case Entry:
        ReadEntry(attributes);
        break;
    default:
        throw TException(SCHEMA_ERROR);
    }
    return SaxResult::Ok;
}

SaxResult QXIniPlusSAXHandler::endElement(std::u16string_view)
{
    const int depth = FDepth--;
    if (depth < Root || depth > Entry) {
        throw TException(SCHEMA_ERROR);
    }
    // A section without entries never reaches SetProperty, so it is set here as an empty one.
    if (depth == Section && !FSectionHasEntries) {
        FTarget.SetSection(FSectionName, {});
    } else if (depth == Record && !FRecord.empty()) {
        FTarget.SetProperty(FSectionName, std::exchange(FRecord, {}), FRecordIndex);
    }
    return SaxResult::Ok;
}

void QXIniPlusSAXHandler::StartSection(std::span<const SaxAttribute> attributes)
{
    if (attributes.size() != 1) {
        throw TException("Section name error");
    }
    FSectionName = Utf8ToAnsi(attributes[0].Value, FCodePage);
    FSectionHasEntries = false;
    // The first record raises this to 0.
    FRecordIndex = -1;
}

void QXIniPlusSAXHandler::ReadEntry(std::span<const SaxAttribute> attributes)
{
    if (attributes.size() != 2) {
        throw TException("attribute error");
    }
    // Only the first attribute's name is looked at. Unless it is a plain "key", the second
    // attribute is taken as the key, so both orders work.
    const bool keyFirst = attributes[0].Prefix.empty() && attributes[0].LocalName == u"key";
    const std::size_t key = keyFirst ? 0 : 1;
    // A key that comes twice in a record keeps its last value.
    FRecord.insert_or_assign(FRecord.end(), Utf8ToAnsi(attributes[key].Value, FCodePage),
                             Utf8ToAnsi(attributes[1 - key].Value, FCodePage));
    FSectionHasEntries = true;
}

} // namespace qx
