/*
 * Decides at one moment whether a run may start, and stops at the first condition that says no.
 * The switch in the configuration comes first, so that nothing is asked while it is off; then come
 * the connection, the day-end request and the time.
 */
#include "report/auto/run/RunSchedule.h"

#include "common/Translation.h"
#include "host/comm/CReLoginHelper.h"
#include "host/comm/Requests.h"
#include "platform/system/CodePage.h"
#include "report/core/ReportKeys.h"
#include "types/TException.h"

namespace qx {
namespace {

constexpr std::string_view NOT_CONNECTED = "YQUPD20";

// Is the module's re-login lock for as long as it lives.
class OwnReloginLock {
public:
    OwnReloginLock() = default;
    ~OwnReloginLock() { SetReloginCriticalSection(FEarlier); }
    OwnReloginLock(const OwnReloginLock&) = delete;
    OwnReloginLock& operator=(const OwnReloginLock&) = delete;

private:
    CriticalSection FLock;
    // Must stay below FLock: members are built in order, so the lock exists before its address is
    // handed out. The destructor puts the earlier lock back before FLock goes.
    CriticalSection* FEarlier = SetReloginCriticalSection(&FLock);
};

} // namespace

bool RunSchedule::IsDue(const QXProperty& config, TDateTime now) const
{
    if (config.ValueView(config_key::AUTOMATIC) == AUTOMATIC_OFF) {
        return false;
    }
    // Six digits with leading zeros make text order the order of time: "082959" is below "0830",
    // "083000" is not.
    const std::string time = FormatDateTime("hhnnss", now);
    const OwnReloginLock lock;
    if (!CReLoginHelper().CheckConnection(true)) {
        FListener.WriteLog(LOG_ERROR, TranslateText(NOT_CONNECTED), true);
        return false;
    }
    // Compared as texts, so that "0830" means 08:30:00 and an empty time means always.
    return IsDayEndOver() && time >= config.ValueView(config_key::UPLOAD_TIME);
}

bool RunSchedule::IsDayEndOver() const
{
    QXIniPlus reply;
    try {
        SendRequestEx(exchange::DAY_END_STATE.Code, {}, reply, CONTINUATION_SECTION, /*keepPartial=*/false,
                      /*rethrow=*/true);
    } catch (const TException&) {
        return false; // the next tick asks again
    }
    const QXPropertyVector& states = reply.Records(exchange::DAY_END_STATE.Reply);
    // An empty reply counts as a day-end still running, as does a first record with a flag other
    // than "Y".
    if (states.empty() || states.front().ValueView("STAFLG") != "Y") {
        FListener.WriteLog(LOG_ERROR, GetMappedText("正在进行日终或轧账！"_gbk), true);
        return false;
    }
    return true;
}

} // namespace qx
