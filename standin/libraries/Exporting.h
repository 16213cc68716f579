// What the stand-in's libraries share. Each declares its exports with the types of its header in host/abi/, so that
// the compiler checks them.
#pragma once

#include "host/SystemInfo.h"
#include "host/abi/Truth.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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

// The texts that callers hold, by the address that each was given.
class HandedOut {
public:
    // Never destroyed: a worker may still be in a request, and give a text back, while the process exits.
    static HandedOut& Texts()
    {
        static auto& texts = *new HandedOut;
        return texts;
    }

    const char* Keep(std::string text)
    {
        auto kept = std::make_unique<std::string>(std::move(text));
        const char* address = kept->data();
        const std::scoped_lock lock(FMutex);
        FTexts.emplace(address, std::move(kept));
        return address;
    }

    void Forget(const char* address)
    {
        const std::scoped_lock lock(FMutex);
        FTexts.erase(address);
    }

private:
    std::mutex FMutex;
    std::map<const char*, std::unique_ptr<std::string>> FTexts;
};

// Gives the caller the text itself, without a terminator that counts; it comes back through TakeBack. A reply can
// hold whole reports, so a text that is handed over is not copied.
inline void HandOut(std::string text, char** buffer, int* length = nullptr)
{
    if (length != nullptr) {
        *length = static_cast<int>(text.size());
    }
    *buffer = const_cast<char*>(HandedOut::Texts().Keep(std::move(text)));
}

inline void HandOut(std::string_view bytes, char** buffer, int* length = nullptr)
{
    HandOut(std::string(bytes), buffer, length);
}

inline void TakeBack(const char* buffer)
{
    HandedOut::Texts().Forget(buffer);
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
