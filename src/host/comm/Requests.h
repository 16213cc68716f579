// Requests whose replies may come in several parts, under the hourglass. Workers may call them too.
#pragma once

#include "host/comm/Protocol.h"
#include "types/QXIniPlus.h"

namespace qx {

// Repeats the request for as long as the back end answers with a continuation record, and gathers all sections in the
// reply. A failure is thrown on if rethrow is set. Otherwise it is shown, and the result is false unless keepPartial
// is set and something has arrived.
bool SendRequestEx(const QXString& functionCode, QXIniPlus request, QXIniPlus& reply,
                   const QXString& continuationSection = CONTINUATION_SECTION, bool keepPartial = false,
                   bool rethrow = false);

// For a request whose reply does not matter. A failure is shown.
bool SendRequest(const QXString& functionCode, const QXIniPlus& request);

} // namespace qx
