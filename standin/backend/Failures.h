// Requests that have been chosen to fail, so that a client's handling of faults can be tried.
#pragma once

#include "types/QXString.h"

#include <limits>
#include <optional>
#include <vector>

namespace qx::standin {

// In each case the request is journalled, and but for the last one not carried out.
enum class FailureKind {
    ErrorReply,     // return code "SYS0004"
    LibraryFailure, // the communication library reports a lost connection
    MalformedReply, // the reply breaks off in the middle
    Killed,         // the whole process is killed, as by a power cut
    KilledAfter,    // the same, once the request has been carried out and before its reply
};

struct Failure {
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    QXString Function;
    FailureKind Kind = FailureKind::ErrorReply;
    int After = 0; // requests of that function to let through first; each page counts
    int Times = 1;
};

class Failures {
public:
    void Add(Failure failure) { FPending.push_back(std::move(failure)); }
    void Clear() { FPending.clear(); }

    // Counts a request against the first failure that is pending for its function.
    std::optional<FailureKind> Take(std::string_view function);

private:
    std::vector<Failure> FPending;
};

} // namespace qx::standin
