#include "report/core/CutAtDot.h"

#include "platform/system/Ascii.h"

namespace qx {

QXString CutAtDot(std::string_view amount)
{
    const std::size_t point = amount.find('.');
    const std::string_view whole = amount.substr(0, point);
    return point == std::string_view::npos || std::ranges::any_of(whole, IsAsciiDigit) ? whole : "0";
}

} // namespace qx
