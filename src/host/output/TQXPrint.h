// Checks the host's print library, so that a missing or incomplete one shows at start-up.
#pragma once

#include "platform/system/Library.h"
#include "types/QXString.h"

namespace qx {

class TQXPrint {
public:
    // Throws "BLPRT01" for a missing function.
    TQXPrint(ModuleHandle printLibrary, const QXString& appName);
};

} // namespace qx
