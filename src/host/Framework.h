// The framework's start-up. UI thread only.
#pragma once

#include "platform/system/Library.h"

namespace qx {

// Creates the service objects (see Services.h) over the host's libraries. Returns 0, or -1 after showing the first
// failure; the services before it stay. A later call keeps those that exist.
int InitFramework(ModuleHandle serviceLibrary);

} // namespace qx
