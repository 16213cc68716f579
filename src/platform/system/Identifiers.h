// Unique identifiers and unpredictable numbers. Any thread may call it.
#pragma once

#include "platform/system/Seam.h"

#include <cstdint>
#include <string>

namespace qx {

class IdentifierSource {
public:
    virtual ~IdentifierSource() = default;
    virtual std::string CreateUuid() = 0;
};

Seam<IdentifierSource>& IdentifierSeam();

// 8-4-4-4-12 hexadecimal digits in lower case.
std::string CreateUuid();

// From the system's random source: at least 0 and below the bound, which must not be 0.
std::uint32_t SecureRandom(std::uint32_t bound);

} // namespace qx
