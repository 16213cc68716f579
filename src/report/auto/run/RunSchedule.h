// When the automatic report is due: at a tick of the window's timer, automatic reporting is on, the host is
// connected, the back end's day-end is over and the configured time of day has come. What keeps a due report back is
// logged, once a tick. UI thread.
#pragma once

#include "platform/system/Clock.h"
#include "report/auto/run/RunListener.h"
#include "types/QXProperty.h"

namespace qx {

class RunSchedule {
public:
    explicit RunSchedule(RunListener& listener) : FListener(listener) {}

    // Asks the host and the back end only when automatic reporting is on.
    bool IsDue(const QXProperty& config, TDateTime now) const;

private:
    // Whether the back end has finished its day-end processing; a failed request says no without a word.
    bool IsDayEndOver() const;

    RunListener& FListener;
};

} // namespace qx
