// Runs a window's long task on a worker thread and tells the window when it is over, however it ended.
#pragma once

#include "platform/ui/desktop/Thread.h"
#include "platform/ui/desktop/WindowMessages.h"
#include "types/QXString.h"

#include <functional>

namespace qx {

// Posted after every task; WParam is the task's command.
constexpr int WM_THREAD_END = 1229;

// What a task needs of the window that owns it. Both are called on the UI thread.
class TaskWindow {
public:
    virtual WindowHandle TaskMessageTarget() const = 0;
    virtual void EnableAfterFailedTask() = 0;

protected:
    ~TaskWindow() = default;
};

class TProcessThread final : public TThread {
public:
    using Task = std::function<void(TProcessThread&)>;

    // A done message above 0 is posted after WM_THREAD_END.
    TProcessThread(bool createSuspended, TaskWindow& window, Task task, std::uint32_t mainThreadId,
                   std::string_view command, int doneMessage);
    ~TProcessThread() override { WaitFor(); }

private:
    void Execute() override;

    TaskWindow& FWindow;
    WindowHandle FTarget;
    Task FTask;
    std::uint32_t FMainThreadId;
    int FCommand;
    int FDoneMessage;
};

} // namespace qx
