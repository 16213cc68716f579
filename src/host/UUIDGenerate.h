// Makes the identifiers of report packages and of their records. Any thread may call it.
#pragma once

#include "platform/system/Identifiers.h"
#include "types/QXString.h"

#include <string>

namespace qx {

class UUIDGenerate {
public:
    // 32 hexadecimal digits in lower case: a random UUID without its dashes.
    static QXString Generate()
    {
        QXString digits = CreateUuid();
        std::erase(digits, '-');
        return digits;
    }
};

} // namespace qx
