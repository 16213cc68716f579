// Reads a request in the record-set XML form that clients write, straight from its GBK bytes, as the bank's back end
// does: a request that stores whole report packages is never held in a second form. Any thread may call it.
#pragma once

#include "types/QXIniPlus.h"

#include <optional>

namespace qx::standin {

// Nothing for a text that is not that form: the declaration, if any, and then the elements "elXmlIniPlus",
// "Section" (with "SectionName"), "elXmlProperty" and "Attribute" (with "key" and "value" in either order). Records
// without entries are dropped, and a section without entries is present and empty.
std::optional<QXIniPlus> ReadRequest(std::string_view xml);

} // namespace qx::standin
