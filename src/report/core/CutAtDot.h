// Reports carry whole amounts, cut and never rounded.
#pragma once

#include "types/QXString.h"

namespace qx {

// What stands before the first point, or "0" when that has no digit. A text without a point stays as it is.
QXString CutAtDot(std::string_view amount);

} // namespace qx
