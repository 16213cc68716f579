/*
 * Runs Execute on a thread of its own, at most once per object, while WaitFor keeps the event loop
 * turning.
 */
#include "platform/ui/desktop/Thread.h"

#include "platform/ui/desktop/ErrorGuard.h"
#include "platform/ui/desktop/UiThread.h"

#include <QCoreApplication>

namespace qx {

TThread::~TThread()
{
    WaitFor();
}

void TThread::Resume()
{
    if (FThread.joinable() || FFinished) {
        return;
    }
    FThread = std::thread([this] {
        Guard([this] { Execute(); });
        // Set before the wake-up is posted, or WaitFor could wake, find it false and sleep again.
        FFinished = true;
        PostToUiThread([] {}); // wakes WaitFor
    });
}

void TThread::WaitFor()
{
    while (FThread.joinable() && !FFinished) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    if (FThread.joinable()) {
        FThread.join();
    }
}

} // namespace qx
