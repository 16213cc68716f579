// The host's common library, which shows the back end's error replies and prints. It is built on the framework's
// record set and may throw TException.
#pragma once

#include "types/QXIniPlus.h"

namespace qx::abi::common {

// Sent as key "COMMAND" of section "COMMAND".
enum Command { SHOW_SERVER_ERROR = 4, PRINT_REPORT = 6 };

using CallFunc = int(QXIniPlus* request, QXIniPlus* reply);

} // namespace qx::abi::common
