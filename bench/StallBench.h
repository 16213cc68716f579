// How long each window's work at 50,000 payments keeps the event loop from running. Each work is measured in a fresh
// process, as a user's first of the day is: the benchmark "Stalls" starts this program again for each.
#pragma once

#include <string_view>

namespace qx {

inline constexpr char STALLS_BENCHMARK[] = "Stalls";

// Does what a user does before the work, then the work, and prints its longest stall. Returns 0 when the work ended
// as it should, and otherwise says why not and returns 1.
int MeasureStall(std::string_view work);

} // namespace qx
