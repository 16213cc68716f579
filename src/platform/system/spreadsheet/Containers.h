// The two containers that a workbook comes in, handled in memory: the ZIP archive of a plain one and the compound
// file of an encrypted one. Any thread may call it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The path of every entry of a ZIP archive that holds bytes, its folders and its name joined with '/'. Nothing when
// the archive cannot be read.
std::optional<std::vector<std::string>> ZipEntryPaths(std::string_view archive);

// Inflates an entry piece by piece, so that a large one is never held whole, and hands each piece to the reader.
// False when the entry is missing, is said to be larger than the limit or does not inflate to its full size, or when
// the reader returns false.
bool ReadZipEntry(std::string_view archive, std::string_view path, std::uintmax_t limit,
                  const std::function<bool(std::string_view)>& read);

// A stream of bytes, or with children a storage.
struct CompoundEntry {
    std::string Name;
    std::string Bytes;
    std::vector<CompoundEntry> Children;
};

// Throws Exception when it fails.
std::string BuildCompoundFile(const std::vector<CompoundEntry>& entries);

} // namespace qx
