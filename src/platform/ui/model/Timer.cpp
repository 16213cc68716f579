/*
 * Wraps a QTimer whose timeouts fire OnTimer; both setters lead to one restart, and setting the
 * value already held leaves the running interval alone.
 */
#include "platform/ui/model/Timer.h"

namespace qx {

TTimer::TTimer(TComponent* owner) : TNonVisualComponent(owner)
{
    connect(&FTimer, &QTimer::timeout, this, [this] { HandleEvent([this] { Fire(OnTimer); }); });
}

void TTimer::SetInterval(int interval)
{
    if (interval != Interval()) {
        Restart(interval);
    }
}

void TTimer::SetEnabled(bool enabled)
{
    if (std::exchange(FEnabled, enabled) != enabled) {
        Restart(Interval());
    }
}

void TTimer::Restart(int interval)
{
    FTimer.stop();
    FTimer.setInterval(interval);
    // At an interval of 0 a QTimer would fire on every pass of the event loop, so it stays
    // stopped.
    if (FEnabled && interval > 0) {
        FTimer.start();
    }
}

} // namespace qx
