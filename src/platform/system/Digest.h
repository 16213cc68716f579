// Digests that tell whether bytes on a disk or a server are still the bytes that were written: SHA-256, in lower-case
// hexadecimal. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

inline constexpr std::size_t DIGEST_LENGTH = 64;

std::string DigestOf(std::string_view bytes);

// Read piece by piece; nothing when the path names no regular file or it cannot be read to its end.
std::optional<std::string> DigestOfFile(std::string_view path);

} // namespace qx
