// Strikes one step of the platform's file and FTP calls, as a full disk, a broken line or a power cut would: the N-th
// step of a kind, or of any kind, counted from the object's start, either fails or ends the process there. It counts
// every step, so that a run can first be counted and then walked step by step. For trying what a run that fails or
// dies leaves; any thread.
#pragma once

#include "platform/system/IoFaults.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace qx::standin {

enum class StepAction { Count, Fail, Kill };

struct StepFault {
    StepAction Action = StepAction::Count;
    int Number = 0;             // from 1
    std::optional<IoStep> Kind; // any kind when there is none
};

// "fail:N", "kill:N", "fail:write:N" and so on; nothing for another text.
std::optional<StepFault> ReadStepFault(const std::string& text);

// Every kind of step, and its name in the texts above.
inline constexpr std::array<IoStep, 6> STEP_KINDS{IoStep::Open,   IoStep::Write,  IoStep::Sync,
                                                  IoStep::Rename, IoStep::Remove, IoStep::FtpCommand};
std::string_view NameOf(IoStep kind);

class StepFaults : public IoFaults {
public:
    explicit StepFaults(StepFault fault = {});

    bool Allow(IoStep step, std::string_view target) override;

    // How many steps of the fault's kind have been asked for.
    int Count() const { return FCount; }
    // How many steps of a kind have been asked for, whatever the fault's kind.
    int Count(IoStep kind) const { return FKindCounts.at(static_cast<std::size_t>(kind)); }

private:
    StepFault FFault;
    std::atomic<int> FCount = 0;
    std::array<std::atomic<int>, STEP_KINDS.size()> FKindCounts{};
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

} // namespace qx::standin
