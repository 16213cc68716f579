// What the stand-in's libraries share. Each declares its exports with the types of its header in host/abi/, so that
// the compiler checks them.
#pragma once

#include "host/SystemInfo.h"
#include "host/abi/Truth.h"

#include <algorithm>
#include <string_view>

// An entry point that has to exist although nothing calls it.
#define QX_UNSUPPORTED(name, failure)                                                                                  \
    QX_EXPORT int name()                                                                                               \
    {                                                                                                                  \
        return failure;                                                                                                \
    }

namespace qx::standin {

constexpr int SUCCEEDED = 0;
constexpr int FAILED = -1;

constexpr abi::Truth YES = 1;
constexpr abi::Truth NO = 0;

inline std::string_view Counted(const char* text, int length)
{
    return {text, static_cast<std::size_t>(std::max(length, 0))};
}

// Gives the caller an unterminated copy, which comes back through TakeBack.
inline void HandOut(std::string_view bytes, char** buffer, int* length = nullptr)
{
    *buffer = new char[bytes.size()];
    std::ranges::copy(bytes, *buffer);
    if (length != nullptr) {
        *length = static_cast<int>(bytes.size());
    }
}

inline void TakeBack(const char* buffer)
{
    delete[] buffer;
}

// Leaves the reason in the caller's zeroed buffer.
inline abi::Truth Refuse(std::string_view reason, char* error, std::size_t errorSize)
{
    reason.copy(error, errorSize - 1);
    return NO;
}

// Empty when the registry does not know the application.
inline QXString InstallPath(std::string_view appName)
{
    QXProperty values;
    GetRegValues(HKEY_LOCAL_MACHINE, ApplicationKey(appName), values);
    return values.GetValue(INSTALL_PATH_VALUE);
}

} // namespace qx::standin
