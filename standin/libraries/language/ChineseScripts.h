// Turns simplified Chinese in GBK into traditional Chinese in Big5, and back. The result always has the length of the
// text: what the other code page lacks becomes a question mark of the same width. Any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace qx::standin {

std::string GbkToBig5(std::string_view text);
std::string Big5ToGbk(std::string_view text);

} // namespace qx::standin
