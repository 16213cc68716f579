// The registry: keys of named text values, kept in one JSON file. Key paths ignore case. Any thread may call it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

enum RegistryRoot { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

using RegistryValues = std::map<std::string, std::string>;

// By default "qx/registry.json" in the user's configuration folder.
void SetRegistryFile(const std::filesystem::path& file);

// Nothing when the key does not exist.
std::optional<RegistryValues> ReadRegistryKey(RegistryRoot root, std::string_view key);

// Creates the key if need be; its other values stay.
[[nodiscard]] bool WriteRegistryValues(RegistryRoot root, std::string_view key, const RegistryValues& values);

} // namespace qx
