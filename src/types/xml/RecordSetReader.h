// Reads a record set in the XML form that RecordSetXml writes, straight from its ANSI bytes: a set that holds whole
// report packages is read without a second form of its texts, each value made once at its size. Any thread may call
// it.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXIniPlus.h"

#include <optional>
#include <string_view>

namespace qx {

// Nothing for a text that is not that form: the declaration, if any, and then the elements "elXmlIniPlus",
// "Section" (with "SectionName"), "elXmlProperty" and "Attribute" (with "key" and "value" in either order). Records
// without entries are dropped, and a section without entries is present and empty. A character reference becomes the
// character's bytes in the code page. Where it gives a set, XmlToIniPlus gives the same; a text that it takes but
// this refuses is of another form, such as one with comments, and goes to XmlToIniPlus.
std::optional<QXIniPlus> ReadRecordSet(std::string_view xml, int codePage = AnsiCodePage());

} // namespace qx
