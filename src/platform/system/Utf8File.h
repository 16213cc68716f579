// Stores a large ANSI text as UTF-8, and reads it back, without holding a second copy of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Like WriteFile of AnsiToUtf8: after a failure no partial file is left and an older file is as it was.
[[nodiscard]] bool WriteUtf8File(std::string_view path, std::string_view text);

// The UTF-8 file's text in the code page. Nothing when it cannot be read or a character does not convert.
std::optional<std::string> ReadUtf8File(std::string_view path, int codePage);

// Whether the UTF-8 file, converted to the code page, is exactly the text. It is read a slice at a time.
bool IsUtf8FileOf(std::string_view path, std::string_view text, int codePage);

} // namespace qx
