/*
 * Reads a description of one fault and applies it to a run of I/O steps. ReadStepFault turns the
 * text into a StepFault or rejects it whole; a StepFaults object then counts the steps reported to
 * Allow and answers whether each may go ahead.
 */
#include "standin/host/StepFaults.h"

#include <array>
#include <charconv>
#include <csignal>
#include <unistd.h>

namespace qx::standin {
namespace {

constexpr std::array<std::pair<IoStep, std::string_view>, 6> KINDS{{
    {IoStep::Open, "open"},
    {IoStep::Write, "write"},
    {IoStep::Sync, "sync"},
    {IoStep::Rename, "rename"},
    {IoStep::Remove, "remove"},
    {IoStep::FtpCommand, "ftp"},
}};

constexpr std::array<std::pair<StepAction, std::string_view>, 3> ACTIONS{{
    {StepAction::Count, "count"},
    {StepAction::Fail, "fail"},
    {StepAction::Kill, "kill"},
}};

template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, N>& table, std::string_view name)
{
    for (const auto& [value, tableName] : table) {
        if (tableName == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

// Empty for a kind that the table lacks.
std::string_view NameOf(IoStep kind)
{
    for (const auto& [step, name] : KINDS) {
        if (step == kind) {
            return name;
        }
    }
    return {};
}

std::optional<StepFault> ReadStepFault(const std::string& text)
{
    const std::string_view all(text);
    // With one colon both positions are equal and the fault concerns every kind, as in kill:7. In
    // fail:write:3 they are 4 and 10, and the five characters between them name the kind. A
    // further colon would fall into that name, which then matches nothing.
    const std::size_t first = all.find(':');
    const std::size_t last = all.rfind(':');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    StepFault fault;
    const std::optional<StepAction> action = ValueOf(ACTIONS, all.substr(0, first));
    if (!action) {
        return std::nullopt;
    }
    fault.Action = *action;
    if (last != first) {
        fault.Kind = ValueOf(KINDS, all.substr(first + 1, last - first - 1));
        if (!fault.Kind) {
            return std::nullopt;
        }
    }
    const std::string_view number = all.substr(last + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fault.Number);
    // Rejects an empty number, trailing characters as in 3x, an overflow and a negative value.
    // Zero passes but matches no step, since counting starts at 1.
    if (error != std::errc() || end != number.data() + number.size() || fault.Number < 0) {
        return std::nullopt;
    }
    return fault;
}

StepFaults::StepFaults(StepFault fault) : FFault(fault) {}

bool StepFaults::Allow(IoStep step, std::string_view /*target*/)
{
    // Counts every step by kind, even those that the fault does not concern.
    ++FKindCounts.at(static_cast<std::size_t>(step));
    if (FFault.Kind && step != *FFault.Kind) {
        return true;
    }
    // Only steps of the chosen kind get here. With fail:write:3 the third write is refused,
    // however many opens lie between, and the fourth is allowed again.
    const int number = ++FCount;
    if (number != FFault.Number || FFault.Action == StepAction::Count) {
        return true;
    }
    if (FFault.Action == StepAction::Kill) {
        ::kill(::getpid(), SIGKILL); // as a power cut: nothing is flushed or cleaned up
    }
    return false;
}

} // namespace qx::standin
