// Authenticated encryption (AES-256-GCM) under an installation's key. Any thread may use an object.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qx::standin {

class Cipher {
public:
    // Makes a new key that only the user can read, unless the file exists. Throws Exception.
    static void CreateKey(std::string_view keyFile);

    // Throws Exception when the file holds no key.
    explicit Cipher(std::string_view keyFile);

    // The sealed form is printable ASCII, and differs from call to call.
    std::string Seal(std::string_view plain) const;

    // Nothing for a text that was changed or was sealed under another key.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    using Key = std::array<unsigned char, 32>;

    Key FKey{};
};

} // namespace qx::standin
