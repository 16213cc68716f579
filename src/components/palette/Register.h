// Offers the published classes to a design environment that installs the components. The plug-in never calls it.
#pragma once

#include "types/Export.h"

namespace qx {

// Registers each class on its page of the palette. Throws Exception outside a design environment.
QX_EXPORT void Register();

} // namespace qx
