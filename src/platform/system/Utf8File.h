// Stores a large ANSI text as UTF-8 without holding a second copy of it.
#pragma once

#include <string_view>

namespace qx {

// Like WriteFile of AnsiToUtf8: after a failure no partial file is left and an older file is as it was.
[[nodiscard]] bool WriteUtf8File(std::string_view path, std::string_view text);

} // namespace qx
