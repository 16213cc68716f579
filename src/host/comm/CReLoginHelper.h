// Lets unattended work check that the host is still logged in, and asks the host for a new login when it is not.
#pragma once

#include "platform/system/CriticalSection.h"
#include "types/QXString.h"

namespace qx {

// Sent to the host's main window.
constexpr int WM_RELOGIN = 2025;

enum ConnectState { csReconnecting = 0, csConnected = 1, csNotLoggedIn = 2 };

ConnectState GetConnectState();

// The lock that lets only one thread at a time ask for a login. It stays the caller's; returns the earlier one.
CriticalSection* SetReloginCriticalSection(CriticalSection* lock);

class CReLoginHelper {
public:
    // True when the connection is usable. A full test also sends a request to the back end.
    bool CheckConnection(bool fullTest);

    // Tests once more, then asks for a login. False also when the user has just logged in: the next check finds that.
    bool sendReloginMessage(bool fullTest);

    // Never throws; the reason of a failure goes to the message.
    static bool TestConnection(QXString& message, bool fullTest);

    // Why the last check failed.
    const QXString& Message() const { return FMessage; }

private:
    bool TestLogin(bool adoptFirstLogin, bool fullTest);

    int FLoginTimeSeen = -1;
    QXString FMessage;
};

} // namespace qx
