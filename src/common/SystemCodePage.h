// Which Chinese the system speaks, asked anew at every call. Both answers are false under any other code page.
#pragma once

#include "types/Export.h"

namespace qx {

QX_EXPORT bool IsSystemGB();
QX_EXPORT bool IsSystemBig5();

} // namespace qx
