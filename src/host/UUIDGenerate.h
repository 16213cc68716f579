// Makes the identifiers of report packages and of their records. Any thread may call it.
#pragma once

#include "platform/system/Identifiers.h"
#include "types/QXString.h"

namespace qx {

class UUIDGenerate {
public:
    // 32 hexadecimal digits in lower case.
    static QXString Generate() { return StrReplace(CreateUuid(), "-", ""); }
};

} // namespace qx
