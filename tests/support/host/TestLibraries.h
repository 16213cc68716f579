// Libraries that misbehave: the scripted one, and copies of any library that lack a function.
#pragma once

#include "platform/system/Files.h"
#include "platform/system/Library.h"
#include "platform/system/Paths.h"
#include "platform/system/Process.h"
#include "support/scripted/Script.h"
#include "types/TException.h"

#include <stdexcept>

namespace qx {

inline std::string ScriptedLibraryPath()
{
    return ExtractFilePath(ExecutablePath()) + "..\\lib\\libqx_scripted.so";
}

inline LibraryScript& ScriptOf(ModuleHandle library)
{
    return *FindFunction<GetLibraryScript>(library, "Script")();
}

// The script as the library starts with it. The library stays loaded from one test to the next, and so does its script.
inline LibraryScript& FreshScriptOf(ModuleHandle library)
{
    LibraryScript& script = ScriptOf(library);
    script = {};
    return script;
}

// Writes a copy of the library in which the function goes by another name.
inline void CopyWithout(const std::string& library, const std::string& function, const std::string& copy)
{
    const std::string bytes = ReadFile(library).value();
    const std::string name = '\0' + function + '\0';
    const std::string renamed = StrReplace(bytes, name, std::string(name).replace(1, 1, "?"));
    if (renamed == bytes || !ForceDirectories(ExtractFilePath(copy)) || !WriteFile(copy, renamed)) {
        throw std::runtime_error("Cannot take " + function + " out of " + library);
    }
}

// The message of the TException that the work throws.
template <typename Work>
std::string FailureOf(Work work)
{
    try {
        work();
        return "no failure";
    } catch (const TException& error) {
        return error.Message;
    }
}

} // namespace qx
