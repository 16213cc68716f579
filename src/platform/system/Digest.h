// Digests that tell whether bytes on a disk or a server are still the bytes that were written: SHA-256, in lower-case
// hexadecimal. Any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

inline constexpr std::size_t DIGEST_LENGTH = 64;

std::string DigestOf(std::string_view bytes);

// The digest of bytes that are written a piece at a time, so that they need not be held whole.
class Digester {
public:
    Digester();
    ~Digester();
    Digester(const Digester&) = delete;
    Digester& operator=(const Digester&) = delete;

    void Add(std::string_view bytes);
    std::uintmax_t Size() const { return FSize; }
    std::string Result() const;

private:
    struct State;
    std::unique_ptr<State> FState;
    std::uintmax_t FSize = 0;
};

// Read piece by piece; nothing when the path names no regular file or it cannot be read to its end.
std::optional<std::string> DigestOfFile(std::string_view path);

} // namespace qx
