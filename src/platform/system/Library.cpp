#include "platform/system/Library.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <cerrno>
#include <dlfcn.h>

namespace qx {

ModuleHandle LoadLibrary(std::string_view path)
{
    if (!FileExists(path)) {
        errno = ENOENT;
        return nullptr;
    }
    // A path without a slash would be searched for in the system's folders.
    ModuleHandle library = dlopen(("." / NativePath(path)).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        errno = ENOEXEC;
    }
    return library;
}

void FreeLibrary(ModuleHandle library)
{
    if (library != nullptr) {
        dlclose(library);
    }
}

void* FindSymbol(ModuleHandle library, const std::string& name)
{
    // Given a null handle, dlsym would search the whole process.
    return library == nullptr ? nullptr : dlsym(library, name.c_str());
}

void* FindSymbol(ModuleHandle library, int ordinal)
{
    return FindSymbol(library, "Ordinal" + std::to_string(ordinal));
}

} // namespace qx
