// What the process knows of itself and of the system that it runs on. Any thread may call it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

std::string ExecutablePath();
std::string CurrentDirectory();
std::uint32_t CurrentThreadId();

// The code of the calling thread's last failed system call, and the system's words for a code, if it has any.
int GetLastError();
std::string SystemErrorText(int code);

struct SystemVersion {
    int Platform = 0; // 1 and 2 are the two families of Windows
    int Major = 0;
    int Minor = 0;
};

std::optional<SystemVersion> GetSystemVersion();

// Takes a name for as long as the process lives. False when it is taken already, by this process or another.
bool ClaimInstanceName(std::string_view name);

} // namespace qx
