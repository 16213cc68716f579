// The clipboard's text. Any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace qx {

std::string ClipboardText();
void SetClipboardText(std::string_view text);

} // namespace qx
