// Shared libraries and their functions. Any thread may call it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qx {

using ModuleHandle = void*;

// Null on failure, with the reason in GetLastError. A library keeps its symbols to itself, and its code stays mapped
// after FreeLibrary, since its windows can outlive it.
ModuleHandle LoadLibrary(std::string_view path);
void FreeLibrary(ModuleHandle library);

// Null when the function is missing or the handle is null. Ordinal N is the C symbol "OrdinalN".
void* FindSymbol(ModuleHandle library, const std::string& name);
void* FindSymbol(ModuleHandle library, int ordinal);

template <typename Function, typename NameOrOrdinal>
Function* FindFunction(ModuleHandle library, const NameOrOrdinal& which)
{
    return reinterpret_cast<Function*>(FindSymbol(library, which));
}

template <typename Range>
bool HasFunctions(ModuleHandle library, const Range& namesOrOrdinals)
{
    return std::ranges::all_of(namesOrOrdinals,
                               [library](const auto& which) { return FindSymbol(library, which) != nullptr; });
}

} // namespace qx
