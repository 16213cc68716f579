/*
 * Adds a one-off initialisation after showing and background tasks with a clock to the base form.
 * FormShow arms the timer, whose first tick fills the combo boxes and calls InitForm. RunThread
 * counts a task, turns the same timer into a clock and starts the worker; WM_THREAD_END brings the
 * count down again in WndProc. FRunningTasks decides whether clock and hourglass stay, while
 * FTasks owns the threads and may still hold finished ones.
 */
#include "forms/base/TTemplateFrm.h"

#include "common/Translation.h"
#include "components/edit/TQXCheckComboBox.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "host/HostServices.h"
#include "host/Services.h"
#include "host/params/TSysProperty.h"
#include "platform/system/Clock.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/UiThread.h"

namespace qx {
namespace {

// The form's one timer serves two purposes, told apart by its tag.
enum TimerMode { FirstShow = 0, TaskClock = 1 };
constexpr int FIRST_SHOW_MILLISECONDS = 50;
constexpr int CLOCK_MILLISECONDS = 1000;

template <typename Box>
void FillFromParameter(Box& box)
{
    // A box that names no parameter keeps its entries.
    if (!box.SysParameter().empty()) {
        QXProperty names;
        SysProperty().GetSysParam(box.SysParameter(), names);
        box.Init(names);
    }
}

} // namespace

TTemplateFrm::TTemplateFrm(TComponent* owner)
    : TBaseTemplateFrm(owner), StatusBar(Add<TQXStatusBar>("StatusBar", this, {0, 0, 0, 22})),
      InitTm(Add<TTimer>("InitTm"))
{
    SetName("TemplateFrm");
    SetCaption("TemplateFrm");
    SetClientSize(451, 300);
    StatusBar->SetPanels({{.Alignment = taCenter}, {}});
    StatusBar->SetSimplePanel(true);
    InitTm->OnTimer = [this] { InitTmTimer(); };
}

void TTemplateFrm::Construct()
{
    TBaseTemplateFrm::Construct();
    // Runs after the base has applied texts and fonts, so the limit is taken from the size the
    // form then has.
    if (BorderStyle == bsSizeable) {
        SetMinimumSize(Bounds().size());
    }
}

void TTemplateFrm::FormShow()
{
    TBaseTemplateFrm::FormShow();
    // This takes the timer over even from a running clock; InitTmTimer gives it back if tasks are
    // under way.
    InitTm->Tag = FirstShow;
    InitTm->SetInterval(FIRST_SHOW_MILLISECONDS);
}

void TTemplateFrm::InitTmTimer()
{
    if (InitTm->Tag == TaskClock) {
        StatusBar->SetSimpleText(GetElapsedText() + FStatusText);
    } else if (InitTm->Tag == FirstShow) {
        // Stops the timer before anything else, which makes the tick a single one. Done after
        // InitForm, it would also stop the clock of a task started there.
        InitTm->SetInterval(0);
        if (FRunningTasks > 0) {
            StartTaskClock(); // shown again during a task, as after a minimise
        }
        if (!FInitialised) {
            LoadParamCombos(this);
            InitForm();
            // Set only after InitForm returns, so an exception there leaves the work to be tried
            // again at the next showing.
            FInitialised = true;
        }
    }
}

void TTemplateFrm::LoadParamCombos(TWinControl* parent)
{
    if (parent == nullptr) {
        return;
    }
    for (TControl* child : parent->Controls()) {
        // Hidden controls and date edits are skipped with all they contain. Other containers are
        // searched in turn, but a combo box is not searched inside.
        if (!child->Visible() || child->InheritsFrom("TCustomQXDateTimeEdit")) {
            continue;
        }
        if (auto* box = qobject_cast<TCustomLabeledComboBox*>(child)) {
            FillFromParameter(*box);
        } else if (auto* checkBox = qobject_cast<TCustomQXCheckComboBox*>(child)) {
            FillFromParameter(*checkBox);
        } else {
            LoadParamCombos(qobject_cast<TWinControl*>(child));
        }
    }
}

void TTemplateFrm::SetStatusText(std::string_view text)
{
    FStatusText = TranslateText(text);
    // Shows at once without the time; a running clock puts it in front again at its next tick.
    StatusBar->SetSimpleText(FStatusText);
}

void TTemplateFrm::RunThread(int doneMessage, TProcessThread::Task task, std::string_view taskId)
{
    // Counted before events are served, since the end of another task may be among them.
    if (FRunningTasks++ == 0) {
        FStartTick = GetTickCount();
    }
    StartTaskClock();
    if (!FHourGlass) {
        FHourGlass.emplace();
    }
    ProcessMessages();

    // Drops threads that have finished, so the list does not grow with each task. Those still
    // running stay owned here.
    std::erase_if(FTasks, [](const auto& thread) { return thread->Finished(); });
    try {
        FTasks.push_back(std::make_unique<TProcessThread>(false, static_cast<TaskWindow&>(*this), std::move(task),
                                                          GetSysPropertyInt(property::MAIN_THREAD), taskId,
                                                          doneMessage));
    } catch (...) {
        --FRunningTasks; // the caller stops the clock
        throw;
    }
}

void TTemplateFrm::StartTaskClock()
{
    InitTm->Tag = TaskClock;
    InitTm->SetInterval(CLOCK_MILLISECONDS);
}

QXString TTemplateFrm::GetElapsedText() const
{
    const auto seconds = static_cast<int>((GetTickCount() - FStartTick) / 1000);
    // Minutes wrap at the hour: 3725 seconds are 62 minutes and 5 seconds, shown as "(02:05)". In
    // this format "nn" stands for minutes.
    return FormatDateTime("(nn:ss)", {.Minute = seconds / 60 % 60, .Second = seconds % 60});
}

void TTemplateFrm::WndProc(TMessage& message)
{
    TBaseTemplateFrm::WndProc(message);
    if (message.Msg == WM_THREAD_END) {
        // Lowered before OnThreadEnd, so a handler that starts a follow-up task finds a count of
        // zero and times it afresh. StopTaskClock then sees the new task and leaves the clock
        // running.
        --FRunningTasks;
        if (FIsReleasing) {
            ReleaseWhenDone();
            return;
        }
        HandleEvent([&] { OnThreadEnd(static_cast<int>(message.WParam)); });
        StopTaskClock();
        ProcessMessages();
    }
}

void TTemplateFrm::ReleaseWhenDone()
{
    // A task tells its end just before its thread finishes, so the destructor's wait for it is short.
    const bool isBusy = std::ranges::any_of(FTasks, [](const auto& task) { return !task->Finished(); });
    if (isBusy && !FIsReleasing) {
        FIsReleasing = true;
        for (const auto& task : FTasks) {
            task->Terminate();
        }
        return;
    }
    FIsReleasing = false;
    Release();
}

void TTemplateFrm::StopTaskClock()
{
    if (FRunningTasks > 0) {
        return;
    }
    // With the other tag the timer is waiting for its first-show tick, which must not be cancelled
    // or InitForm would be missed.
    if (InitTm->Tag == TaskClock) {
        InitTm->SetInterval(0);
    }
    StatusBar->SetSimpleText(FStatusText);
    FHourGlass.reset();
}

void TTemplateFrm::BeforeDestruction()
{
    if (!FTasks.empty()) {
        // A task that transfers abandons its transfer when asked, so the window goes at once; the delivery journal
        // keeps what it left for a later run.
        for (const auto& task : FTasks) {
            // Asks each task to stop before waiting for the first, so they wind down side by side.
            // The threads hold this form as their TaskWindow and have to be gone before its
            // members are.
            task->Terminate();
        }
        FTasks.clear(); // waits for each
    }
    FHourGlass.reset();
}

} // namespace qx
