// What a test plug-in is to do, and what it has been asked. Each of its variants exports one as "Script".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct PluginScript {
    std::function<int()> OnInit;     // the result is 0 without it
    std::optional<std::string> Menu; // without it GetConfig hands out no buffer

    std::vector<std::string> Calls;
    std::vector<void*> Handles; // those that it was given, in order
};

} // namespace qx
