// Requests whose replies may come in several parts, under the hourglass. Workers may call them too.
#pragma once

#include "host/comm/Protocol.h"
#include "types/QXIniPlus.h"
#include "types/xml/RecordSetXml.h"

namespace qx {

// Repeats the request for as long as the back end answers with a continuation record, and gathers all sections in the
// reply. A failure is thrown on if rethrow is set. Otherwise it is shown, and the result is false unless keepPartial
// is set and something has arrived. The caller's request is left as it is; it is copied only when a continuation
// comes, to carry the continuation record.
bool SendRequestEx(const QXString& functionCode, const QXIniPlus& request, QXIniPlus& reply,
                   const QXString& continuationSection = CONTINUATION_SECTION, bool keepPartial = false,
                   bool rethrow = false);

// For a request whose reply does not matter. A failure is shown.
bool SendRequest(const QXString& functionCode, const QXIniPlus& request);

// The same for sections that stay where they are, as SectionsToXml takes them, so that long records are not copied.
bool SendSections(const QXString& functionCode, std::span<const SectionView> sections);

// For a long request whose reply does not matter, such as one that stores whole reports: it is let go once its text
// is made, so that it is not held twice while it travels, and it is sent once, whatever the reply says of more parts
// to come. A failure is shown.
bool SendTaken(const QXString& functionCode, QXIniPlus request);

} // namespace qx
