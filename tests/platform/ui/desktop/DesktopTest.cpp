/*
 * Checks how work, messages, exceptions and cursor changes cross from worker threads to the UI
 * thread, and what message boxes and file dialogs return. The threading tests pass a lambda to
 * RunOnWorker, which returns once the worker is done, and then inspect what arrived. The dialog
 * tests queue their action with WhenShown before the call that opens the dialog, because that call
 * blocks until the dialog closes.
 */
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/ErrorGuard.h"
#include "platform/ui/desktop/Thread.h"
#include "platform/ui/desktop/UiThread.h"
#include "platform/ui/desktop/WindowMessages.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <gmock/gmock.h>

#include <optional>

namespace qx {
namespace {

using testing::ElementsAre;

// Work is set before Resume so that Execute finds it. The wait keeps the local worker alive while
// it runs, and lets the work capture the caller's locals by reference.
void RunOnWorker(std::function<void()> work)
{
    struct Worker : TThread {
        void Execute() override { Work(); }
        std::function<void()> Work;
    } worker;
    worker.Work = std::move(work);
    worker.Resume();
    worker.WaitFor();
}

// Acts on the modal dialog that is opened next.
template <typename Dialog, typename Action>
void WhenShown(Action action)
{
    // Posted before the dialog exists; the dialog's own event loop runs it, and by then the dialog
    // is the active modal widget.
    PostToUiThread([action] { action(*qobject_cast<Dialog*>(QApplication::activeModalWidget())); });
}

struct Doubler : MessageReceiver {
    void WndProc(TMessage& message) override
    {
        EXPECT_TRUE(IsUiThread());
        // Throws before the message is noted, so a refused message is missing from Seen.
        if (message.WParam < 0) {
            throw Exception("negative");
        }
        Seen.push_back(message.Msg);
        message.Result = 2 * message.WParam;
    }
    std::vector<int> Seen;
};

TEST(ErrorGuard, ShowsWhatThePresenterLetsPass)
{
    ScriptedBoxes boxes;
    // The bare throw raises the guarded exception again. The int is caught here; the double and
    // the Exception leave the presenter, and Guard or the thread shows them.
    SetExceptionPresenter([] {
        try {
            throw;
        } catch (int) {
            MessageBox("presented", "", MB_OK);
        }
    });
    EXPECT_TRUE(Guard([] {}));
    EXPECT_FALSE(Guard([] { throw 1; }));
    EXPECT_FALSE(Guard([] { throw 1.0; }));
    RunOnWorker([] { throw Exception("失败"_gbk); });
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("presented", "Unexpected exception.", "失败"));
}

TEST(UiThread, WhatTheWorkThrowsReachesTheWaitingWorker)
{
    RunOnWorker([] {
        EXPECT_FALSE(IsUiThread());
        RunOnUiThread([] { EXPECT_TRUE(IsUiThread()); });
        EXPECT_THROW(RunOnUiThread([] { throw Exception("failed"); }), Exception);
    });
}

TEST(WindowMessages, ArriveOnTheUiThreadInOrderAndNeverAtAWindowThatIsGone)
{
    ScriptedBoxes boxes;
    std::optional<Doubler> window(std::in_place);
    RunOnWorker([handle = window->Handle()] {
        PostMessage(handle, 1);
        PostMessage(handle, 2, -1);
        // Waits for the answer, 2 * 21 = 42, and is handled after the two posted messages.
        EXPECT_EQ(SendMessage(handle, 3, 21), 42);
    });
    EXPECT_THAT(window->Seen, ElementsAre(1, 3));
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("negative"));

    PostMessage(window->Handle(), 4);
    // Message 4 is still queued here. The new window reuses the optional's storage, so a lookup by
    // address alone would hand it the old window's message.
    window.emplace(); // another window at the same address
    ProcessMessages();
    EXPECT_TRUE(window->Seen.empty());
}

TEST(Cursor, TheHourglassStaysUntilTheLastWaitIsOver)
{
    std::optional<HourGlass> task(std::in_place);
    // This wait ends while task still holds the hourglass, so the cursor must not change back.
    RunOnWorker([] { const HourGlass request; });
    ProcessMessages();
    EXPECT_EQ(ScreenCursor(), crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    RunOnWorker([&task] { task.reset(); });
    ProcessMessages();
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(MessageBox, ShowsPlainTextAndGivesThePressedButton)
{
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "<b>删除</b>");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MessageBox("<b>删除</b>"_gbk, "", MB_OKCANCEL | MB_ICONERROR), IDOK);

    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_GE(box.width(), 240) << "no room for a title";
        // Closing without pressing a button counts as Cancel.
        box.close();
    });
    EXPECT_EQ(MessageBox("", "", MB_OKCANCEL), IDCANCEL);
}

TEST(FileDialogs, GiveTheChosenPathAndFilterWithoutAskingToOverwrite)
{
    const TempDir folder;
    ASSERT_TRUE(WriteFile(folder.Path("清单.csv"_gbk), ""));
    // The index counts from zero: 1 selects "Lists". The named file already exists, so accepting
    // would normally raise an overwrite question.
    const FileRequest request{.Save = true,
                              .Filters = {{"All", "*.*"}, {"Lists", "*.csv;*.txt"}},
                              .FilterIndex = 1,
                              .Folder = folder.Path(),
                              .FileName = "清单.csv"_gbk};
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_THAT(dialog.nameFilters(), ElementsAre("All (*)", "Lists (*.csv *.txt)"));
        // QFileDialog declares accept as protected; through the base it is public, and the virtual
        // call still runs the file dialog's version.
        static_cast<QDialog&>(dialog).accept();
    });
    const std::optional<FileChoice> choice = FileDialogSeam()->ChooseFiles(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(NativePath(choice->Paths.at(0)), folder.Native() / "清单.csv");
    EXPECT_EQ(choice->FilterIndex, 1U);

    WhenShown<QDialog>([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(FileDialogSeam()->ChooseFiles(request));
}

} // namespace
} // namespace qx
