/*
 * Decides whether a function's next request fails, and how.
 */
#include "standin/backend/Failures.h"

#include <algorithm>

namespace qx::standin {

std::optional<FailureKind> Failures::Take(std::string_view function)
{
    const auto pending = std::ranges::find_if(
        FPending, [function](const Failure& failure) { return failure.Function == function && failure.Times > 0; });
    if (pending == FPending.end()) {
        return std::nullopt;
    }
    // With After 2 and Times 1, two requests pass, the third fails and later ones skip this entry.
    if (pending->After > 0) {
        --pending->After;
        return std::nullopt;
    }
    --pending->Times;
    return pending->Kind;
}

} // namespace qx::standin
