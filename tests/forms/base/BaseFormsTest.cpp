#include "SampleForms.h"
#include "components/edit/TQXDateTimeEdit.h"

#include "common/Messages.h"
#include "components/edit/TQXCheckComboBox.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/UiThread.h"
#include "support/FakeClock.h"
#include "support/UserInput.h"
#include "support/host/StandInHost.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include <future>

namespace qx {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class BaseForms : public testing::Test {
protected:
    // Stores the records under one name and selects that name as the user's pattern. An empty text
    // therefore takes the earlier records out of use.
    static void SetPattern(std::string_view records)
    {
        SetSysIniPlus("SysProp::Pattern", {{"Mine", QXPropertyVector(records, " ;", "\r\n")}});
        SetSysProperty(property::PATTERN, "Mine");
    }

    // Reduces the messages to their numbers, in order of arrival, so that a test can compare the
    // whole sequence.
    std::vector<int> HostMessages() const
    {
        std::vector<int> numbers;
        std::ranges::transform(Host.MainWindow.Received, std::back_inserter(numbers), &TMessage::Msg);
        return numbers;
    }

    StandInHost Host;
};

TEST_F(BaseForms, TakeTheUsersSettingsAndPattern)
{
    SetSysProperty(property::FONT_SIZE, "2");
    SetSysProperty(property::LANGUAGE, "English");
    SetSysProperty(property::LABEL_ALIGNMENT, "2");
    SetSysProperty(property::FLAT_BUTTONS, "Y");
    SetSysProperty(property::IME_NAME, "Pinyin");
    SetPattern("control=TQXLabeledEdit ;color=1 ;readonly.color=2 ;enabled.color=$03 ;labelcolor=4 ;font.size=12\n"
               "control=TQXMemo ;color=5 ;enabled.color=6\n"
               "control=TCustomLabeledComboBox ;color=7");
    TQXSpeedButton* speed = nullptr;
    // The callback prepares the controls before the settings are applied: the button added here
    // still becomes flat, and the states set here decide which pattern colour is used.
    const auto form = SampleForm([&](TSampleFrm& f) {
        f.NameEd->SetReadOnly(true);
        f.NameEd->SetEnabled(false);
        f.NameEd->SetImeMode(imOpen);
        f.NoteMemo->SetEnabled(false); // a memo does not publish Enabled
        speed = f.Add<TQXSpeedButton>("Speed", f.Panel, {});
    });
    // NameEd is both read-only and disabled. The colour for disabled controls, 3, wins over the
    // read-only one, 2, and the plain one, 1.
    EXPECT_EQ(form->NameEd->Color(), 3);
    EXPECT_EQ(form->NameEd->LabelColor(), 4);
    EXPECT_EQ(form->NameEd->Font().Size(), 12);
    EXPECT_EQ(form->NameEd->ImeName(), "Pinyin");
    EXPECT_EQ(form->NoteMemo->Color(), 5);
    // The record for TCustomLabeledComboBox does not reach this control, so it keeps the window
    // colour and takes its font from the user's font size.
    EXPECT_EQ(form->KindBox->Color(), clWindow);
    EXPECT_EQ(form->KindBox->Font().Height, -15);
    EXPECT_EQ(form->KindBox->ImeMode(), imClose);
    EXPECT_EQ(form->KindBox->LabelAlignment(), taCenter);
    EXPECT_EQ(form->KindBox->Language(), ltAnsi);
    EXPECT_TRUE(speed->Flat());
}

TEST_F(BaseForms, AFormThatCannotBeBuiltIsFreed)
{
    SetPattern("control=TQXMemo ;color=blue");
    EXPECT_THROW(SampleForm(), Exception);

    // Clears the faulty pattern, so that the next exception can come only from the icon file.
    SetPattern("");
    SetSysProperty(property::IMAGE_DIRECTORY, Host.Home.Path());
    ASSERT_TRUE(WriteFile(Host.Home.Path("logoico.ico"), "no icon"));
    EXPECT_THROW(SampleForm(), Exception);
    // After either failure the application must not own a half-built form.
    EXPECT_THAT(Application().Components(), IsEmpty());
}

TEST_F(BaseForms, EnterAndArrowsMoveTheFocusUnlessTheControlNeedsThem)
{
    const auto form = SampleForm();
    user::Open(*form);
    user::Press(Qt::Key_Return);
    user::Press(Qt::Key_Return);
    user::Press(Qt::Key_Up);
    EXPECT_EQ(form->ActiveControl(), form->NoteMemo);
    // The first Return moved the focus into the memo, the second was typed there as a line break,
    // and Up stayed with the memo as a cursor key. With Shift, Up leaves it.
    EXPECT_EQ(form->NoteMemo->Text(), "\r\n");

    user::Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), form->NameEd);
    SetSysProperty(property::UP_DOWN_SIMULATE_TAB, "y");
    user::Press(Qt::Key_Down);
    EXPECT_EQ(form->ActiveControl(), form->NameEd);
}

TEST_F(BaseForms, AModelessFormTellsTheHostAndInitialisesOnce)
{
    // The form is released from its owner because it frees itself after closing; the QPointer
    // shows when that has happened.
    const QPointer form = SampleForm([](TSampleFrm& f) { f.KindBox->SetSysParameter("SCUPLFLG"); }).release();
    auto* many = form->Add<TQXCheckComboBox>("Many", form->Panel, {});
    many->SetSysParameter("SCUPLFLG");
    auto* inDate = form->Add<TQXCheckComboBox>("InDate", form->Add<TQXDateTimeEdit>("When", form->Panel, {}), {});
    inDate->SetSysParameter("SCUPLFLG");
    form->Show();
    // Show only prepares the initialisation; it runs later from the event loop.
    EXPECT_EQ(form->Initialisations, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Initialisations > 0; }));
    EXPECT_EQ(form->KindBox->KeyToValue("02"), "已上报"_gbk);
    EXPECT_EQ(many->CheckList()->Items().Count(), 2);
    // A check box list inside a date edit is left empty, although it names the same parameter as
    // the one on the panel.
    EXPECT_EQ(inDate->CheckList()->Items().Count(), 0);

    SendMessage(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(form->Visible());
    form->Show();
    // An interval of 0 shows that the timer has done its work after the second showing, so the
    // count of 1 really means that nothing was initialised again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->InitTm->Interval() == 0; }));
    EXPECT_EQ(form->Initialisations, 1);

    form->Close();
    // Minimising hides the form without a message to the host, but each showing and the final
    // closing send one.
    EXPECT_THAT(HostMessages(), ElementsAre(WM_FORMSHOWN, WM_FORMSHOWN, WM_FORMCLOSED));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
}

TEST_F(BaseForms, TheHostMayCloseAFormWhileItIsBeingShown)
{
    Host.MainWindow.OnMessage = [](const TMessage& message) {
        if (message.Msg == WM_FORMSHOWN) {
            // Closes the form from within its own Show. It may be freed only after that call has
            // returned, and the test still uses it right afterwards.
            reinterpret_cast<TForm*>(message.WParam)->Close();
        }
    };
    const QPointer form = SampleForm().release();
    form->Show();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
}

TEST_F(BaseForms, AModalFormInitialisesButTellsNobodyAndIsNeverHidden)
{
    const auto form = SampleForm();
    QTimer watcher;
    // ShowModal does not return until the form closes, so the checks have to run from a timer
    // inside its event loop.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (form->Initialisations > 0) {
            // A hidden modal form would leave the user with nothing to close, so the command must
            // have no effect.
            SendMessage(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE);
            EXPECT_TRUE(form->Visible());
            form->Close();
        }
    });
    watcher.start(10);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_THAT(HostMessages(), IsEmpty());
    EXPECT_EQ(form->BorderIcons & biMinimize, 0U);
}

TEST_F(BaseForms, ATaskRunsOnAWorkerBehindAClock)
{
    FakeClock clock({2026, 1, 1});
    const auto form = SampleForm();
    std::promise<void> go;
    form->SetStatusText("working");
    form->RunThread(
        WM_TASKDONE,
        [&](TProcessThread&) {
            // Keeps the task running until the clock has been checked.
            go.get_future().wait();
            ShowInfoMessage(IsUiThread() ? "on the UI thread" : "on a worker");
        },
        "0x10");
    clock.Advance(61min + 5s);
    // The clock shows minutes and seconds, and the minutes start again after an hour: 61 minutes
    // and 5 seconds appear as 01:05.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->StatusBar->SimpleText() == "(01:05)working"; }));
    EXPECT_EQ(ScreenCursor(), crHourGlass);

    go.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->EndedTasks.empty(); }));
    // The task's text, 0x10, is read as hexadecimal and arrives as the number 16.
    EXPECT_THAT(form->EndedTasks, ElementsAre(16));
    EXPECT_THAT(Host.Boxes.TakeTexts(), ElementsAre("on a worker"));
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(form->InitTm->Interval(), 0);
}

// A task that waits for its go.
TProcessThread::Task WaitingTask(std::promise<void>& go)
{
    // A shared future keeps the lambda copyable, which a plain one would not. A promise gives out
    // its future only once, so each task needs a promise of its own.
    return [ready = go.get_future().share()](TProcessThread&) { ready.wait(); };
}

TEST_F(BaseForms, TheClockAndTheHourglassLastFromTheFirstTaskToTheEndOfTheLast)
{
    FakeClock clock({2026, 1, 1});
    const auto form = SampleForm();
    const auto shows = [&form](std::string_view text) {
        return QTest::qWaitFor([&] { return form->StatusBar->SimpleText() == text; });
    };
    std::promise<void> first;
    std::promise<void> second;
    form->SetStatusText("working");
    form->RunThread(0, WaitingTask(first), "1");
    clock.Advance(3s);
    form->RunThread(0, WaitingTask(second), "2");
    clock.Advance(2s);
    // Three seconds before the second task and two after it make 5: the clock counts from the
    // first task and is not restarted by the second.
    EXPECT_TRUE(shows("(00:05)working"));

    first.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->EndedTasks.size() == 1; }));
    EXPECT_EQ(ScreenCursor(), crHourGlass);
    form->Hide(); // as a minimised form is, and shown again
    form->Show();
    clock.Advance(2s);
    // Hiding and showing the form must not reset the clock either, so two more seconds give 7.
    EXPECT_TRUE(shows("(00:07)working"));

    second.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->EndedTasks.size() == 2; }));
    EXPECT_EQ(form->StatusBar->SimpleText(), "working");
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(form->InitTm->Interval(), 0);
}

// A task that says it has started and then works until it is asked to stop.
void WorkUntilStopped(const TProcessThread& thread, std::atomic<bool>& started)
{
    // Set from inside the task, so a test can be sure that the worker is running before it asks
    // for a stop.
    started = true;
    while (!thread.StopToken().stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(BaseForms, FreeingAFormStopsItsTaskAndWaitsForIt)
{
    auto form = SampleForm();
    std::atomic<bool> started = false;
    form->RunThread(
        0,
        [&started](TProcessThread& thread) {
            WorkUntilStopped(thread, started);
            ShowInfoMessage("stopped"); // held up until the UI thread serves events
        },
        "");
    // Without this wait the form could be freed before the task has begun, and the message would
    // never be sent.
    while (!started) {
        QCoreApplication::processEvents();
    }
    // Freeing the form asks the task to stop and waits for its end. The events must be served
    // during that wait: the worker's message needs the UI thread, and a plain join would leave
    // each waiting for the other.
    form.reset();
    EXPECT_THAT(Host.Boxes.TakeTexts(), ElementsAre("stopped"));
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(BaseForms, AClosedFormWithATaskIsFreedWhenTheTaskHasEnded)
{
    const QPointer<TTemplateFrm> form = SampleForm().release();
    std::atomic<bool> started = false;
    form->RunThread(
        0, [&started](TProcessThread& thread) { WorkUntilStopped(thread, started); }, "");
    while (!started) {
        QCoreApplication::processEvents();
    }
    // Returns at once and leaves the form alive, because its task is still running.
    form->ReleaseWhenDone();
    EXPECT_FALSE(form.isNull());
    // The task ends only when it is asked to stop, so the form's disappearance shows that
    // ReleaseWhenDone made that request as well.
    while (!form.isNull()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
}

} // namespace
} // namespace qx
