// The host's cipher library, through which enciphered files are read and written.
#pragma once

#include "host/abi/Truth.h"

#include <cstddef>

namespace qx::abi::cipher {

constexpr int REQUIRED_ORDINALS[] = {1,  2,  3,  4,  6,  8,  9,  10, 13, 14, 15, 16, 17, 18,
                                     19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34};

enum Ordinal { RELEASE_BUFFER = 4, INIT = 28, READ_FILE = 29, WRITE_FILE = 30, ADOPT_THREAD = 31 };

constexpr std::size_t ERROR_SIZE = 128;

using ReleaseBuffer = void(char* buffer);
using Init = int(const char* appName);
using ReadFile = Truth(const char* fileName, char** buffer, int* length);
using WriteFile = Truth(const char* fileName, const char* text, int length);
using AdoptThread = Truth(std::uint32_t threadId, char* error);

} // namespace qx::abi::cipher
