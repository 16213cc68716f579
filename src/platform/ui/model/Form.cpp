/*
 * Runs a window from its first display to its closing, and keeps track of which control has the
 * focus. Showing goes through VisibleChanged, which lets DoShow run and then opens the window
 * unless DoShow hid the form again. Closing a plain form asks at once; for a modal one it only
 * sets a result, which wakes the loop in ShowModal, and that loop does the asking. Focus changes
 * run through FocusControl, so that a control can refuse to be left.
 */
#include "platform/ui/model/Form.h"

#include "platform/ui/menus/Menu.h"
#include "platform/ui/model/Application.h"
#include "platform/ui/model/DialogButton.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

namespace qx {
namespace {

// Tells the end of a modal loop that SetModalResult asks for from the one that a quitting application does.
constexpr int MODAL_RESULT_CHANGED = -1225;

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    // Set directly, so that no hook runs: a form starts hidden, unlike other controls.
    FVisible = false;
    // Must come before SetClientSize, because ApplyBounds uses Widget() without a null check.
    Wrap<QWidget>()->setAutoFillBackground(true);
    SetClientSize(320, 240);
}

TForm::~TForm()
{
    // The base destructor calls this too, but by then the focus pointers and the menu bar of this
    // class are gone.
    DestroyComponents();
    // Wakes ShowModal, which finds its QPointer null and returns mrCancel without touching the
    // form.
    if (FModalLoop != nullptr) {
        FModalLoop->quit();
    }
}

QPoint TForm::ClientOrigin() const
{
    return {0, FMenuBar ? FMenuBar->height() : 0};
}

QSize TForm::ClientSize() const
{
    return {Width(), Height() - ClientOrigin().y()};
}

void TForm::SetClientSize(int width, int height)
{
    // Bounds include the menu bar: a client height of 240 under a bar 20 high gives bounds 260
    // high, and ClientSize takes the 20 off again.
    SetBounds(Left(), Top(), width, height + ClientOrigin().y());
}

void TForm::SetMinimumSize(QSize size)
{
    FMinimumSize = size;
    ApplyBounds();
}

void TForm::ApplyBounds()
{
    const bool sizeable = BorderStyle == bsSizeable;
    // Equal minimum and maximum sizes stop the user from resizing a form that is not bsSizeable.
    setMinimumSize(sizeable ? FMinimumSize : Bounds().size());
    setMaximumSize(sizeable ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : Bounds().size());
    // After a move by the user the bounds come from the geometry, so the two agree and nothing is
    // sent back to the window manager.
    if (geometry() != Bounds()) {
        setGeometry(Bounds());
    }
    Widget()->resize(Bounds().size());
    if (FMenuBar) {
        FMenuBar->resize(Width(), FMenuBar->height());
    }
}

void TForm::SetIcon(const TIcon& icon)
{
    setWindowIcon(QPixmap::fromImage(icon.Image()));
}

void TForm::SetMenu(TMainMenu* menu)
{
    // Read before the bar changes, so that the client area keeps its size and the window grows or
    // shrinks instead. The controls are then placed again, because their origin has moved.
    const QSize client = ClientSize();
    delete FMenuBar.data();
    FMenuBar = menu != nullptr ? menu->CreateBar(this) : nullptr;
    SetClientSize(client.width(), client.height());
    std::ranges::for_each(Controls(), &TControl::ApplyBounds);
}

void TForm::TextChanged()
{
    setWindowTitle(ControlText().Unicode());
}

void TForm::Show()
{
    SetVisible(true);
    // DoShow may have closed the form again. For a form that is already visible, SetVisible does
    // nothing and Show just brings it to the front.
    if (Visible()) {
        raise();
        activateWindow();
    }
}

void TForm::VisibleChanged()
{
    if (Visible()) {
        CreateHandles();
        HandleEvent([this] { DoShow(); });
    }
    // Tested a second time, since DoShow may have hidden the form.
    if (Visible()) {
        OpenWindow();
    } else {
        hide();
    }
}

void TForm::OpenWindow()
{
    // setWindowFlags hides the window and may recreate it, so it is called only for a real change.
    if (windowFlags() != WindowFlags()) {
        setWindowFlags(WindowFlags());
    }
    setWindowModality(IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    // Only the first showing places the form; later ones leave it where the user put it.
    if (!std::exchange(FPlaced, true)) {
        Centre();
    }
    ApplyBounds();

    // Read before show(), which can make this form the active window. A dialog opened from another
    // dialog thus belongs to that one, not to the main form.
    QWidget* ownerWindow = IsModal() ? QApplication::activeWindow() : Application().MainForm();
    // Creates the native window, without which windowHandle() could be null.
    create();
    if (ownerWindow != nullptr && ownerWindow != this) {
        windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    show();
    RestoreFocus();
}

Qt::WindowFlags TForm::WindowFlags() const
{
    const bool framed = BorderStyle != bsNone;
    const bool plain = BorderStyle == bsDialog || !framed;
    // Only a dialog is kept above its owner. A modal form that got lost behind it would block every window.
    Qt::WindowFlags flags = (BorderStyle == bsDialog || IsModal() ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    flags |= framed ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    // With the default icons, a bsDialog form gets a title, system menu and close button but
    // neither minimise nor maximise. A bsNone form gets none of them.
    flags.setFlag(Qt::WindowSystemMenuHint, framed && (BorderIcons & biSystemMenu) != 0);
    flags.setFlag(Qt::WindowCloseButtonHint, framed && (BorderIcons & biSystemMenu) != 0);
    flags.setFlag(Qt::WindowMinimizeButtonHint, !plain && (BorderIcons & biMinimize) != 0);
    flags.setFlag(Qt::WindowMaximizeButtonHint, !plain && (BorderIcons & biMaximize) != 0);
    return flags;
}

void TForm::Centre()
{
    if (Position == poDesigned) {
        return;
    }
    // Also the fallback for poOwnerFormCenter when the owner is no widget. Without a main form,
    // the screen is used.
    const QWidget* over = Position == poScreenCenter ? nullptr : Application().MainForm();
    if (Position == poOwnerFormCenter && Owner() != nullptr && Owner()->Object().isWidgetType()) {
        over = static_cast<QWidget&>(Owner()->Object()).window();
    }
    const QRect around = over != nullptr ? over->geometry() : screen()->availableGeometry();
    // Over a window at x 100 that is 800 wide, a form 320 wide goes to 100 + 240 = 340. The lower
    // limit of 0 keeps the title and left edge reachable when the form is larger than what it is
    // centred on.
    MoveTo(std::max(around.x() + (around.width() - Width()) / 2, 0),
           std::max(around.y() + (around.height() - Height()) / 2, 0));
}

int TForm::ShowModal()
{
    const QPointer<TForm> alive = this;
    QEventLoop loop;
    // Set before Show, because IsModal decides the window's flags, modality and owner.
    FModalLoop = &loop;
    FModalResult = mrNone;
    Show();
    while (true) {
        // A result set during Show skips the loop, whose exit would have come too early to count.
        // Any other exit code than ours means that the application is quitting, and then the form
        // closes without being asked.
        const bool quitting = FModalResult == mrNone && loop.exec() != MODAL_RESULT_CHANGED;
        if (!alive) {
            return mrCancel;
        }
        bool closing = quitting;
        if (!quitting && FModalResult != mrNone) {
            HandleEvent([&] { closing = AskToClose() != caNone; });
        }
        if (closing) {
            break;
        }
        // The form refused, or the result was withdrawn: clear it and wait for the next one.
        FModalResult = mrNone;
    }
    Hide();
    FModalLoop = nullptr;
    return FModalResult == mrNone ? mrCancel : FModalResult;
}

void TForm::SetModalResult(int result)
{
    // Stored before the loop ends, since ShowModal reads it next. Setting mrNone leaves the loop
    // running.
    FModalResult = result;
    if (FModalLoop != nullptr && result != mrNone) {
        FModalLoop->exit(MODAL_RESULT_CHANGED);
    }
}

void TForm::Close()
{
    // ShowModal does the asking. It treats caFree like caHide, so a modal form is not freed by
    // closing.
    if (IsModal()) {
        SetModalResult(mrCancel);
        return;
    }
    const TCloseAction action = AskToClose();
    if (action != caNone) {
        Hide();
    }
    if (action == caFree) {
        ReleaseWhenDone();
    }
}

TCloseAction TForm::AskToClose()
{
    // DoClose runs only after CloseQuery has agreed, and can still stop the closing by choosing
    // caNone.
    if (!CloseQuery()) {
        return caNone;
    }
    TCloseAction action = caHide;
    DoClose(action);
    return action;
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    Fire(OnCloseQuery, canClose);
    return canClose;
}

void TForm::WndProc(TMessage& message)
{
    if (message.Msg == WM_CLOSE) {
        Close();
    } else if (message.Msg == WM_SYSCOMMAND && (message.WParam == SC_MINIMIZE || message.WParam == SC_RESTORE)) {
        // Changes just the minimised bit, so a maximised window is still maximised after it is
        // restored.
        setWindowState(windowState().setFlag(Qt::WindowMinimized, message.WParam == SC_MINIMIZE));
    }
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Keeps Qt from hiding the window itself; Close decides whether it goes.
        event->ignore();
        HandleEvent([this] { Close(); });
        return true;
    case QEvent::Move:
    case QEvent::Resize:
        // Spontaneous events come from the window system. Those caused by the program's own
        // setGeometry are not fed back into the bounds.
        if (event->spontaneous()) {
            HandleEvent([this] { SetBounds(geometry().x(), geometry().y(), width(), height()); });
        }
        break;
    case QEvent::WindowStateChange:
        // A window manager minimises a dialog together with its owner, and only it can bring the two back.
        if (event->spontaneous() && isMinimized() && QApplication::activeModalWidget() == nullptr) {
            PostMessage(Handle(), WM_SYSCOMMAND, SC_MINIMIZE);
        }
        break;
    default:
        break;
    }
    return TWinControl::event(event);
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop)
{
    std::vector<TWinControl*> controls;
    CollectTabOrder(controls);
    if (!forward) {
        std::ranges::reverse(controls);
    }
    // Rotates the list to begin after the current control. With A B C D and current B, the search
    // runs C D A B; backwards it runs A D C B. An unknown or null current leaves the list as it
    // is.
    if (const auto found = std::ranges::find(controls, current); found != controls.end()) {
        std::rotate(controls.begin(), found + 1, controls.end());
    }
    const auto next = std::ranges::find_if(controls, [checkTabStop](const TWinControl* control) {
        return control->CanFocus() && (control->TabStop() || !checkTabStop);
    });
    if (next != controls.end()) {
        setAttribute(Qt::WA_KeyboardFocusChange); // without it the style does not mark a focused button
        (*next)->SetFocus();
    }
}

bool TForm::FocusControl(TWinControl& control, Qt::FocusReason reason)
{
    // For a hidden form this is enough: RestoreFocus picks the control up when the window opens.
    FActiveControl = &control;
    if (!isVisible()) {
        return true;
    }
    // DoExit may itself move the focus. FLeavingControl keeps that nested call from running DoExit
    // again.
    if (const QPointer<TWinControl> left = FEnteredControl; left && left != &control && !FLeavingControl) {
        const QScopedValueRollback leaving(FLeavingControl, true);
        try {
            left->DoExit();
        } catch (...) {
            // A failed check puts the focus back on the control being left before the exception
            // goes on.
            if (left) {
                left->SetFocus();
            }
            throw;
        }
        // DoExit chose another control, and that choice stands. The caller learns that its own did
        // not get the focus.
        if (FActiveControl != &control) {
            return false;
        }
    }
    control.KeyWidget()->setFocus(reason);
    // DoEnter runs once per entry, not when the same control is focused again.
    if (std::exchange(FEnteredControl, &control) != &control) {
        control.DoEnter();
    }
    return true;
}

// Left alone, Qt would pass the focus on from a control that goes away, behind the form's back.
void TForm::DefocusControl(const TControl& control)
{
    const auto isInside = [&control](const QWidget* widget) {
        return widget == &control || control.isAncestorOf(widget);
    };
    if (Destroying()) {
        return;
    }
    // When the form itself is hidden or disabled, both pointers stay, so that RestoreFocus can
    // return to the same control.
    if (&control != this && isInside(FActiveControl)) {
        FActiveControl = nullptr;
    }
    if (&control != this && isInside(FEnteredControl)) {
        FEnteredControl = nullptr;
    }
    if (isInside(focusWidget())) {
        // Parks the focus on the form's own wrapped widget, so Qt has no reason to choose a
        // successor.
        Widget()->setFocus();
    }
}

void TForm::EnabledChanged()
{
    if (Enabled() && Visible()) {
        RestoreFocus();
    }
}

void TForm::RestoreFocus()
{
    HandleEvent([this] {
        if (FActiveControl && FActiveControl->CanFocus()) {
            FActiveControl->SetFocus();
        } else {
            // If SelectNext finds no control to take the focus, it stays here.
            Widget()->setFocus();
            SelectNext(nullptr, true, true);
        }
    });
}

bool TForm::PressDialogButton(int key)
{
    std::vector<TWinControl*> controls;
    if (key == VK_RETURN || key == VK_ESCAPE) {
        CollectTabOrder(controls);
    }
    for (TWinControl* control : controls) {
        // A cross-cast: DialogButton is no TWinControl, so only the object's dynamic type can
        // tell. The first match in tab order wins.
        const auto* button = dynamic_cast<DialogButton*>(control);
        if (button != nullptr && control->CanFocus() && (key == VK_RETURN ? button->Default : button->Cancel)) {
            // Enter leaves the field first, so that its check can stop the dialog.
            if (key == VK_ESCAPE || FocusControl(*control, Qt::OtherFocusReason)) {
                control->Click();
            }
            // Also true when the old field kept the focus and no click happened: a button for the
            // key was found.
            return true;
        }
    }
    return false;
}

} // namespace qx
