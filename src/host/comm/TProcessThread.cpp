#include "host/comm/TProcessThread.h"

#include "host/comm/ThreadData.h"
#include "platform/ui/desktop/UiThread.h"

namespace qx {

TProcessThread::TProcessThread(bool createSuspended, TaskWindow& window, Task task, std::uint32_t mainThreadId,
                               std::string_view command, int doneMessage)
    : FWindow(window), FTarget(window.TaskMessageTarget()), FTask(std::move(task)), FMainThreadId(mainThreadId),
      FCommand(StrToInteger(command)), FDoneMessage(doneMessage)
{
    if (!createSuspended) {
        Resume();
    }
}

void TProcessThread::Execute()
{
    try {
        AdoptThreadData(FMainThreadId);
        if (!Terminated()) {
            FTask(*this);
        }
    } catch (...) {
        RunOnUiThread([this] { FWindow.EnableAfterFailedTask(); });
    }
    FTask = nullptr;
    PostMessage(FTarget, WM_THREAD_END, FCommand);
    if (FDoneMessage > 0) {
        PostMessage(FTarget, FDoneMessage);
    }
}

} // namespace qx
