// The base of the business forms. It adds a status line, a hook after the first showing, and background tasks.
#pragma once

#include "components/edit/TQXStatusBar.h"
#include "forms/base/TBaseTemplateFrm.h"
#include "host/comm/TProcessThread.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/model/Timer.h"

#include <optional>

namespace qx {

// The done message that the business forms give to RunThread.
constexpr int WM_TASKDONE = WM_USER + 204;

class TTemplateFrm : public TBaseTemplateFrm, private TaskWindow {
    Q_OBJECT

public:
    explicit TTemplateFrm(TComponent* owner);

    void WndProc(TMessage& message) override;

    // A message code, or a GB2312 text.
    void SetStatusText(std::string_view text);

    // Runs the task on a worker, under the hourglass and with a clock in front of the status text. OnThreadEnd then
    // gets the task id as a number. With several tasks under way there is one clock, from the start of the first, and
    // it and the hourglass stay until the last has ended. The form is not freed before its tasks have ended; freeing it
    // asks them to stop.
    void RunThread(int doneMessage, TProcessThread::Task task, std::string_view taskId);

    // With tasks under way, asks them to stop and frees the form when the last has told its end.
    void ReleaseWhenDone() override;

    // "(mm:ss)" since the first of the tasks under way was started.
    QXString GetElapsedText() const;

    // Fills the visible combo boxes that name a system parameter.
    static void LoadParamCombos(TWinControl* parent);

    TQXStatusBar* const StatusBar;
    TTimer* const InitTm;

protected:
    // Runs once, shortly after the form is first shown and its combo boxes are filled.
    virtual void InitForm() {}
    virtual void OnThreadEnd(int /*taskId*/) {}

    // Stops the clock, shows the status text alone and restores the cursor, as the end of the last task does; nothing
    // while a task is under way.
    void StopTaskClock();

    // A sizeable form cannot be made smaller than it is laid out.
    void Construct() override;
    void FormShow() override;
    void BeforeDestruction() override;

private:
    void InitTmTimer();
    void StartTaskClock();

    WindowHandle TaskMessageTarget() const override { return Handle(); }
    void EnableAfterFailedTask() override { SetEnabled(true); }

    bool FInitialised = false;
    std::uint32_t FStartTick = 0;
    QXString FStatusText;
    std::vector<std::unique_ptr<TProcessThread>> FTasks;
    int FRunningTasks = 0; // started and not yet told their end
    std::optional<HourGlass> FHourGlass;
    bool FIsReleasing = false;
};

} // namespace qx
