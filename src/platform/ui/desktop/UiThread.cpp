#include "platform/ui/desktop/UiThread.h"

#include "platform/system/Exception.h"
#include "platform/ui/desktop/ErrorGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace qx {
namespace {

// Debian's Qt is not built with ThreadSanitizer, so the tool cannot see that an event is delivered after it was
// posted, nor that the thread that waits for the work wakes after it. In a build with the tool these say so: what a
// thread did before it hands a token over happens before what another does once it has taken the same token.
void HandOver([[maybe_unused]] const void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(token));
#endif
}

void TakeOver([[maybe_unused]] const void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(token));
#endif
}

QEvent::Type WorkEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// What a thread that waits for its work learns: that it has run, and what it threw.
class Completion {
public:
    void Finish(std::exception_ptr thrown)
    {
        const std::scoped_lock lock(FMutex);
        if (!FIsDone) {
            FThrown = std::move(thrown);
            FIsDone = true;
        }
        HandOver(this);
        FDone.notify_one();
    }

    // The tool has been seen to lose this wait's ordering in the loaded plug-in, so it is told outright.
    void Wait()
    {
        std::unique_lock lock(FMutex);
        FDone.wait(lock, [this] {
            TakeOver(this);
            return FIsDone;
        });
        if (FThrown) {
            std::rethrow_exception(FThrown);
        }
    }

private:
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FIsDone = false;
    std::exception_ptr FThrown;
};

// Work for the UI thread. Qt deletes the event once it has been delivered, or unread when it no longer can be; a
// waiting thread then learns that its work will not run.
struct WorkEvent : QEvent {
    WorkEvent(std::function<void()> work, std::shared_ptr<Completion> completion)
        : QEvent(WorkEventType()), Work(std::move(work)), Waiter(std::move(completion))
    {
    }

    ~WorkEvent() override
    {
        if (Waiter) {
            Waiter->Finish(std::make_exception_ptr(Exception("The UI thread no longer takes work")));
        }
    }

    void Run()
    {
        if (!Waiter) {
            Work();
            return;
        }
        std::exception_ptr thrown;
        try {
            Work();
        } catch (...) {
            thrown = std::current_exception();
        }
        std::exchange(Waiter, nullptr)->Finish(std::move(thrown));
    }

    std::function<void()> Work;
    std::shared_ptr<Completion> Waiter; // of a caller that waits
};

// Lives on the UI thread and does the work that reaches it.
class WorkReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        TakeOver(event); // before anything of it is read
        if (event->type() != WorkEventType()) {
            return QObject::event(event);
        }
        static_cast<WorkEvent*>(event)->Run();
        return true;
    }
};

// The event is built before it is handed over, so that the UI thread finds all of it written.
void Post(std::function<void()> work, std::shared_ptr<Completion> completion = nullptr)
{
    if (qApp == nullptr) {
        return;
    }
    static WorkReceiver* const receiver = [] {
        auto* created = new WorkReceiver; // never freed: a worker may post while the statics go
        created->moveToThread(qApp->thread());
        return created;
    }();
    auto event = std::make_unique<WorkEvent>(std::move(work), std::move(completion));
    HandOver(event.get());
    QCoreApplication::postEvent(receiver, event.release());
}

} // namespace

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
    const auto completion = std::make_shared<Completion>();
    Post([&work] { work(); }, completion);
    completion->Wait();
}

void PostToUiThread(std::function<void()> work)
{
    Post([work = std::move(work)] { Guard(work); });
}

void ProcessMessages()
{
    if (IsUiThread()) {
        QCoreApplication::processEvents();
    }
}

} // namespace qx
