// What the interfaces of the host's libraries have in common. Each header of this folder declares one library for
// both sides: the plug-in takes function types from it, the library defines the functions.
#pragma once

#include "types/Export.h"

#include <cstdint>

namespace qx::abi {

// Only the lowest byte of a returned truth value counts.
using Truth = std::int32_t;

constexpr bool IsTrue(Truth value)
{
    return (value & 0xFF) != 0;
}

} // namespace qx::abi
