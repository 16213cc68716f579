// Takes the system clock's place for as long as it lives, and moves only when told to.
#pragma once

#include "platform/system/Clock.h"

#include <QDateTime>

#include <mutex>

namespace qx {

// Holds a wall time, kept in UTC, and an uptime that starts at zero. Set replaces the first and
// leaves the second; Advance moves both by one step. One mutex guards them, so a test may move the
// clock while other threads read it.
class FakeClock : public Clock {
public:
    explicit FakeClock(const TDateTime& now) { Set(now); }

    void Set(const TDateTime& now)
    {
        const std::scoped_lock lock(FMutex);
        FNow = QDateTime({now.Year, now.Month, now.Day}, {now.Hour, now.Minute, now.Second, now.Millisecond}, Qt::UTC);
    }

    void Advance(std::chrono::milliseconds step)
    {
        const std::scoped_lock lock(FMutex);
        FNow = FNow.addMSecs(step.count());
        FUptime += step;
    }

    TDateTime Now() const override
    {
        const std::scoped_lock lock(FMutex);
        const QDate date = FNow.date();
        const QTime time = FNow.time();
        return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
    }

    std::chrono::milliseconds Uptime() const override
    {
        const std::scoped_lock lock(FMutex);
        return FUptime;
    }

private:
    mutable std::mutex FMutex;
    QDateTime FNow;
    std::chrono::milliseconds FUptime{};
    // Declared last, so that it is built after the mutex and the times and goes before them.
    Seam<Clock>::Replacement FReplacement{ClockSeam(), *this};
};

} // namespace qx
