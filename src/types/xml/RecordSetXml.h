// The XML form in which record sets travel to and from the back end (see docs/formats.md). Any thread may call it.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXIniPlus.h"

#include <functional>
#include <span>
#include <vector>

namespace qx {

// A section that is written where it stands, so that a request of long records needs no copy of them.
struct SectionView {
    std::string_view Name;
    const QXPropertyVector* Records;
};

// The sections of the set, in its order.
std::vector<SectionView> SectionViews(const QXIniPlus& recordSet);

// Throws TException with a "BLXPP" code, also for a name, key or value that is no valid ANSI text or holds a
// character that XML cannot, a zero byte among them. The text is written straight from the ANSI bytes, as the DOM
// helpers of XmlOperations.h would write it through Unicode; they would end a text at a zero byte instead.
QXString IniPlusToXml(const QXIniPlus& recordSet, int codePage = AnsiCodePage());

// The same, letting each record go as soon as it is written, so that a set of long records is never held beside
// its whole text. The set is left with empty records.
QXString IniPlusToXml(QXIniPlus&& recordSet, int codePage = AnsiCodePage());

// The same for sections in ascending bytewise order of their names, each name once.
QXString SectionsToXml(std::span<const SectionView> sections, int codePage = AnsiCodePage());

// Takes the text a piece at a time; false stops it.
using XmlSink = std::function<bool(std::string_view piece)>;

// The same text as IniPlusToXml, handed to the sink a piece of about a megabyte at a time, so that a record set of
// long texts is never held whole as text. Throws as IniPlusToXml does; false when the sink has refused a piece.
bool WriteIniPlusXml(const QXIniPlus& recordSet, const XmlSink& sink, int codePage = AnsiCodePage());

// False for an empty, unconvertible or malformed text, wherever the fault lies; only well-formed XML of another
// structure throws TException. Once the parse has begun, the target holds what was read up to the first failure. The
// text is converted piece by piece as the parser reads it.
bool XmlToIniPlus(std::string_view xml, QXIniPlus& target, int codePage = AnsiCodePage());

} // namespace qx
