// Reads a record set in the XML form that RecordSetXml writes, straight from its ANSI bytes: a set that holds whole
// report packages is read without a second form of its texts, each value made once at its size. Any thread may call
// it.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXIniPlus.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace qx {

// Nothing for a text that is not that form: the declaration, if any, and then the elements "elXmlIniPlus",
// "Section" (with "SectionName"), "elXmlProperty" and "Attribute" (with "key" and "value" in either order). Records
// without entries are dropped, and a section without entries is present and empty. A character reference becomes the
// character's bytes in the code page. Where it gives a set, XmlToIniPlus gives the same; a text that it takes but
// this refuses is of another form, such as one with comments, and goes to XmlToIniPlus.
std::optional<QXIniPlus> ReadRecordSet(std::string_view xml, int codePage = AnsiCodePage());

// A value that the reader left in the text, as it stands there between its quotes: checked, but not decoded.
struct LeftValue {
    QXString Section;
    std::size_t Record = 0; // its place in the section
    QXString Key;
    std::string_view Raw;
};
using LeftValues = std::vector<LeftValue>;

// The same, but each value of more bytes than the longest is left in the text, where it stays valid for as long as the
// text: its record holds it empty, and it is listed, to be decoded a piece at a time where it is used.
std::optional<QXIniPlus> ReadRecordSet(std::string_view xml, int codePage, std::size_t longest, LeftValues& left);

// The value that was left, a piece at a time: each piece ends with a whole character and holds about as many bytes as
// the size, a megabyte unless it says otherwise. False when the use refused a piece.
bool DecodeLeftValue(const LeftValue& value, int codePage, const std::function<bool(std::string_view)>& use,
                     std::size_t pieceSize = std::size_t{1} << 20);

// Puts the values that were left back into the records of the set that was read.
void PutBackLeftValues(QXIniPlus& set, const LeftValues& left, int codePage);

} // namespace qx
