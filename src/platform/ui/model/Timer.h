// Calls OnTimer again and again while it is enabled and its interval is not 0.
#pragma once

#include "platform/ui/model/Component.h"

#include <QTimer>

namespace qx {

class TTimer : public TNonVisualComponent {
    Q_OBJECT

public:
    explicit TTimer(TComponent* owner);

    // In milliseconds; 0 at first. A change starts the interval anew.
    int Interval() const { return FTimer.interval(); }
    void SetInterval(int interval);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

private:
    void Restart(int interval);

    QTimer FTimer;
    bool FEnabled = true;
};

} // namespace qx
