// The lock that host and plug-ins hand to each other. The thread that holds it may enter it again.
#pragma once

#include <mutex>

namespace qx {

using CriticalSection = std::recursive_mutex;

} // namespace qx
