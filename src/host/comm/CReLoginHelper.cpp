#include "host/comm/CReLoginHelper.h"

#include "host/HostServices.h"
#include "host/comm/ThreadData.h"
#include "platform/system/Exception.h"
#include "platform/ui/desktop/WindowMessages.h"

#include <atomic>

namespace qx {
namespace {

std::atomic<CriticalSection*> reloginLock = nullptr;

} // namespace

ConnectState GetConnectState()
{
    const int state = GetSysPropertyInt(property::CONNECT_STATE);
    return state == csReconnecting || state == csConnected ? static_cast<ConnectState>(state) : csNotLoggedIn;
}

CriticalSection* SetReloginCriticalSection(CriticalSection* lock)
{
    return reloginLock.exchange(lock);
}

bool CReLoginHelper::CheckConnection(bool fullTest)
{
    switch (GetConnectState()) {
    case csReconnecting:
        FMessage = "Reconnecting, please wait...";
        return false;
    case csConnected:
        return TestLogin(false, fullTest) || sendReloginMessage(fullTest);
    default:
        return sendReloginMessage(false);
    }
}

bool CReLoginHelper::sendReloginMessage(bool fullTest)
{
    WriteInfoLog("CReLoginHelper::sendReloginMessage() starts ...");
    bool usable = false;
    CriticalSection unshared;
    CriticalSection* shared = reloginLock;
    if (const std::unique_lock lock(shared != nullptr ? *shared : unshared, std::try_to_lock); lock) {
        usable = GetConnectState() == csConnected && TestLogin(true, fullTest);
        if (!usable) {
            WriteInfoLog("CReLoginHelper::sendReloginMessage(), Before SendMessage() ...");
            SendMessage(GetSysPropertyPtr(property::MAIN_FORM), WM_RELOGIN);
            WriteInfoLog("CReLoginHelper::sendReloginMessage(), After SendMessage() ...");
        }
    }
    WriteInfoLog("CReLoginHelper::sendReloginMessage() ends ...");
    return usable;
}

bool CReLoginHelper::TestConnection(QXString& message, bool fullTest)
{
    try {
        QXCom().TestCom("TEST");
        if (fullTest) {
            QXCom().CommString("SYTESTDT", {});
        }
        return true;
    } catch (const TException& error) {
        message = error.Message;
    } catch (const Exception& error) {
        message = error.Message;
    } catch (...) {
        message = "Unexpected exception raised while testing connection!";
    }
    return false;
}

// Adopts a login that is newer than the last one seen, then tests the connection.
bool CReLoginHelper::TestLogin(bool adoptFirstLogin, bool fullTest)
{
    const int lastLogin = GetSysPropertyInt(property::LAST_LOGIN_TIME);
    if (lastLogin > FLoginTimeSeen && (adoptFirstLogin || FLoginTimeSeen >= 0)) {
        AdoptThreadData(GetSysPropertyInt(property::MAIN_THREAD));
    }
    if (!TestConnection(FMessage, fullTest)) {
        return false;
    }
    FLoginTimeSeen = lastLogin;
    return true;
}

} // namespace qx
