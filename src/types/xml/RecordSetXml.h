// The XML form in which record sets travel to and from the back end (see docs/formats.md). Any thread may call it.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXIniPlus.h"

namespace qx {

// Throws TException with a "BLXPP" code, also for a name, key or value that is no valid ANSI text.
QXString IniPlusToXml(const QXIniPlus& recordSet, int codePage = AnsiCodePage());

// False for an empty, unconvertible or malformed text; well-formed XML of another structure throws TException. Once
// the parse has begun, the target holds what was read up to the failure.
bool XmlToIniPlus(std::string_view xml, QXIniPlus& target, int codePage = AnsiCodePage());

} // namespace qx
