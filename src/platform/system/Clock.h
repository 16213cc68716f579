// Local time, a tick count and date formatting. The clock can be replaced; any thread may read it.
#pragma once

#include "platform/system/Seam.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

// A local calendar date and time of day.
struct TDateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    auto operator<=>(const TDateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
    virtual std::chrono::milliseconds Uptime() const = 0;
};

Seam<Clock>& ClockSeam();

TDateTime Now();

// Milliseconds that never run backwards. The count wraps, so use only differences.
std::uint32_t GetTickCount();

// Replaces yyyy, yy, mm, dd, hh, nn (minutes), ss and zzz in the pattern, in either case; a single letter drops the
// leading zero. An "mm" that follows the hours means minutes too. Every other character stands for itself.
std::string FormatDateTime(std::string_view pattern, const TDateTime& time);

} // namespace qx
