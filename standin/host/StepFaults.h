// Strikes one step of the platform's file and FTP calls, as a full disk, a broken line or a power cut would: the N-th
// step of a kind, or of any kind, counted from the object's start, either fails or ends the process there. It counts
// every step, so that a run can first be counted and then walked step by step. For trying what a run that fails or
// dies leaves; any thread.
#pragma once

#include "platform/system/IoFaults.h"

#include <atomic>
#include <optional>
#include <string>

namespace qx::standin {

enum class StepAction { Count, Fail, Kill };

struct StepFault {
    StepAction Action = StepAction::Count;
    int Number = 0;             // from 1
    std::optional<IoStep> Kind; // any kind when there is none
};

// "fail:N", "kill:N", "fail:write:N" and so on; nothing for another text.
std::optional<StepFault> ReadStepFault(const std::string& text);

class StepFaults : public IoFaults {
public:
    explicit StepFaults(StepFault fault = {});

    bool Allow(IoStep step, std::string_view target) override;

    // How many steps of the fault's kind have been asked for.
    int Count() const { return FCount; }

private:
    StepFault FFault;
    std::atomic<int> FCount = 0;
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

} // namespace qx::standin
