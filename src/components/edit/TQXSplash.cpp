/*
 * Opens a borderless form when it is constructed, fits it to a picture when one is set, and draws
 * in Show, which holds the calling thread until the window is up and the show time has passed.
 */
#include "components/edit/TQXSplash.h"

#include "platform/system/Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <thread>

namespace qx {

using namespace std::chrono_literals;

TQXSplash::TQXSplash(TComponent* owner) : TWinControl(owner)
{
    Wrap<QWidget>();
    SetupInternalLabel();
}

void TQXSplash::SetupInternalLabel()
{
    FWindow = CreateForm<TForm>(this).release();
    FWindow->BorderStyle = bsNone;
    FWindow->BorderIcons = 0;
    FWindow->Position = poScreenCenter;
    FImage = FWindow->Add<TImage>("Image", FWindow, {});
    FImage->SetAlign(alClient);
    FWindow->Show();
}

void TQXSplash::SetPicture(const TPicture& picture)
{
    // GetPicture returns a reference to the stored picture, so a caller may hand that same object
    // back.
    if (&picture == &FPicture) {
        return;
    }
    FPicture = picture;
    // The form stays blank until Show hands it the new picture.
    FImage->SetPicture({});
    if (!picture.Empty()) {
        FWindow->SetClientSize(picture.Width(), picture.Height());
    }
}

void TQXSplash::LoadPicture(std::string_view fileName)
{
    if (FileExists(fileName)) {
        TPicture picture;
        picture.LoadFromFile(fileName);
        SetPicture(picture);
    }
}

void TQXSplash::Show()
{
    if (FPicture.Empty() || FShowTime < DRAW_ONCE) {
        return;
    }
    FImage->SetPicture(FPicture);
    WaitForWindow();
    // Paints at once, because the sleep that follows keeps the event loop from doing it.
    // DRAW_ONCE, which is -1, becomes a sleep of 0.
    FWindow->repaint();
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(FShowTime, 0)));
}

// A loading application has run no event loop yet, and nothing can be drawn until the window system has answered.
void TQXSplash::WaitForWindow()
{
    // The limit keeps a window that is never exposed from holding the application for good.
    const QDeadlineTimer deadline(1s);
    while (FWindow->Visible() && !FWindow->windowHandle()->isExposed() && !deadline.hasExpired()) {
        // User input stays queued, so no click is handled in the middle of loading.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace qx
