// The two containers that a workbook comes in, handled in memory: the ZIP archive of a plain one and the compound
// file of an encrypted one. Any thread may call it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The path names the entry's folders and then the entry. False too when the archive cannot be read.
bool ZipEntryEndsWith(std::string_view archive, std::initializer_list<const char*> path, std::string_view ending);

// A stream of bytes, or with children a storage.
struct CompoundEntry {
    std::string Name;
    std::string Bytes;
    std::vector<CompoundEntry> Children;
};

// Throws Exception when it fails.
std::string BuildCompoundFile(const std::vector<CompoundEntry>& entries);

} // namespace qx
