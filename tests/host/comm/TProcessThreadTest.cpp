/*
 * Runs tasks on a worker thread and checks what the window that started them gets to see. The
 * fixture is itself that window: messages and the call to enable it again go into one list, so
 * their order can be compared. The end of a thread is reported by message 1229, with the task id
 * as its parameter, whether the task succeeded, failed or was skipped.
 */
#include "host/comm/TProcessThread.h"

#include "host/comm/Requests.h"
#include "platform/system/Exception.h"
#include "platform/system/Process.h"
#include "platform/ui/desktop/UiThread.h"
#include "support/host/StandInHost.h"
#include "types/TException.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TProcessThreadTest : public testing::Test, public MessageReceiver, public TaskWindow {
protected:
    void WndProc(TMessage& message) override
    {
        Events.push_back(std::to_string(message.Msg) + ' ' + std::to_string(message.WParam));
    }
    WindowHandle TaskMessageTarget() const override { return Handle(); }
    // The text tells which thread made the call, so a call from the worker fails the comparison.
    void EnableAfterFailedTask() override { Events.emplace_back(IsUiThread() ? "enabled" : "enabled by the worker"); }

    // What the window has seen by the time the thread is over.
    std::vector<std::string> Finish(TThread& thread)
    {
        thread.WaitFor();
        ProcessMessages();
        return std::exchange(Events, {});
    }

    StandInHost Host;
    std::uint32_t MainThread = CurrentThreadId();
    std::vector<std::string> Events;
};

TEST_F(TProcessThreadTest, AWorkerCanSendRequestsAndShowTheirErrors)
{
    // The first request succeeds and the second fails, so exactly one error box is expected.
    Host.Bank().Fail({.Function = "SYTESTDT", .After = 1});
    const auto task = [](TProcessThread&) {
        EXPECT_FALSE(IsUiThread());
        EXPECT_TRUE(SendRequest("SYTESTDT", {}));
        EXPECT_FALSE(SendRequest("SYTESTDT", {}));
    };
    TProcessThread thread(false, *this, task, MainThread, "0x10", 3000);
    // The id "0x10" is read as hexadecimal 16. The further message 3000 follows the report of the
    // end.
    EXPECT_THAT(Finish(thread), ElementsAre("1229 16", "3000 0"));
    EXPECT_THAT(Host.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));
}

TEST_F(TProcessThreadTest, AnyFailureSilentlyEnablesTheWindowAndEndsTheTask)
{
    const std::pair<TProcessThread::Task, std::uint32_t> cases[] = {
        {[](TProcessThread&) { throw TException("BLCOM02"); }, MainThread},
        {[](TProcessThread&) { throw Exception("failed"); }, MainThread},
        {[](TProcessThread&) { ADD_FAILURE() << "ran without a login"; }, MainThread + 1},
    };
    for (const auto& [task, adoptedThread] : cases) {
        TProcessThread thread(false, *this, task, adoptedThread, "none", 0);
        // The id "none" is no number and is reported as 0.
        EXPECT_THAT(Finish(thread), ElementsAre("enabled", "1229 0"));
    }
    EXPECT_TRUE(Host.Boxes.Shown.empty());
}

TEST_F(TProcessThreadTest, ATerminatedThreadSkipsItsTaskButReportsItsEnd)
{
    // Created suspended, so that Terminate() surely comes before the thread runs. Resume() is
    // still needed to let it reach its end and report it.
    TProcessThread thread(
        true, *this, [](TProcessThread&) { ADD_FAILURE(); }, MainThread, "2", -1);
    thread.Terminate();
    thread.Resume();
    EXPECT_THAT(Finish(thread), ElementsAre("1229 2"));
}

} // namespace
} // namespace qx
