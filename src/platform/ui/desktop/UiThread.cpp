#include "platform/ui/desktop/UiThread.h"

#include "platform/ui/desktop/ErrorGuard.h"

#include <QCoreApplication>
#include <QThread>

namespace qx {

bool IsUiThread()
{
    return qApp == nullptr || QThread::currentThread() == qApp->thread();
}

void RunOnUiThread(const std::function<void()>& work)
{
    if (IsUiThread()) {
        work();
        return;
    }
    std::exception_ptr thrown;
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
    };
    QMetaObject::invokeMethod(qApp, guarded, Qt::BlockingQueuedConnection);
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

void PostToUiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(
        qApp, [work = std::move(work)] { Guard(work); }, Qt::QueuedConnection);
}

void ProcessMessages()
{
    if (IsUiThread()) {
        QCoreApplication::processEvents();
    }
}

} // namespace qx
