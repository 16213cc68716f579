// Reports carry whole amounts, cut and never rounded.
#pragma once

#include "types/QXString.h"

namespace qx {

// The first piece between points: "1,234.56" gives "1,234", "abc.99" gives "abc". A number without whole digits, as
// ".5" or "-.5", gives "0", and a text of points only stays as it is.
QXString CutAtDot(std::string_view amount);
// The same where it stands in the amount, or in static storage.
std::string_view CutAtDotView(std::string_view amount);

} // namespace qx
