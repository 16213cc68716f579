// A window. Forms are built in two phases, since a constructor sees neither the derived class nor its controls:
// the constructors lay out the controls, base first, and CreateForm then calls DoCreate and Construct.
#pragma once

#include "platform/ui/desktop/WindowMessages.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/model/WinControl.h"

class QEventLoop;
class QMenuBar;

namespace qx {

class TMainMenu;

enum TFormBorderStyle : int { bsNone, bsSingle, bsSizeable, bsDialog };
enum BorderIconFlag { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TCloseAction { caNone, caHide, caFree };
enum ModalResultCode { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3 };

constexpr int WM_CLOSE = 0x0010;
constexpr int WM_SYSCOMMAND = 0x0112;
constexpr int WM_USER = 0x0400;
constexpr int SC_MINIMIZE = 0xF020;
constexpr int SC_RESTORE = 0xF120;

class TForm : public TWinControl, public MessageReceiver {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Bounds leave out the frame that the window manager adds.
    QSize ClientSize() const override;
    void SetClientSize(int width, int height);
    void SetMinimumSize(QSize size);

    // Style, icons and position take effect when the form is next shown.
    TFormBorderStyle BorderStyle = bsSizeable;
    unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition Position = poDesigned;
    bool KeyPreview = false;
    int PixelsPerInch = 96; // stored only: forms are not scaled

    void SetIcon(const TIcon& icon);
    void SetMenu(TMainMenu* menu);

    void Show();
    void Hide() { SetVisible(false); }
    bool Minimized() const { return isMinimized(); }

    // Returns when ModalResult is set and the form agrees to close.
    virtual int ShowModal();
    bool IsModal() const { return FModalLoop != nullptr; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result);

    // Asks CloseQuery, then does what DoClose chooses. A modal form gets the result mrCancel.
    void Close();

    // Frees the form once it is idle: at once for a plain form, after its work for one that has some under way.
    virtual void ReleaseWhenDone() { Release(); }
    virtual bool CloseQuery();

    TWinControl* ActiveControl() const { return FActiveControl; }

    // Focuses the next or previous control in tab order that can take the focus.
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    // Answers WM_CLOSE and the two system commands. Minimising by the user arrives here too.
    void WndProc(TMessage& message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(TCloseAction& action)> OnClose;

protected:
    // What DoCreate throws is shown and construction goes on; what Construct throws ends it. An override of
    // Construct calls the inherited one first.
    virtual void DoCreate() { Fire(OnCreate); }
    virtual void Construct() {}

    // The form is about to be freed; all of its members still exist.
    virtual void BeforeDestruction() {}

    // The form is becoming visible. It may be closed from here.
    virtual void DoShow() { Fire(OnShow); }
    virtual void DoClose(TCloseAction& action) { Fire(OnClose, action); }

    void TextChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    QPoint ClientOrigin() const override;
    bool event(QEvent* event) override;

private:
    friend class TControl;
    friend class TWinControl;
    template <typename Form, typename... Arguments>
    friend std::unique_ptr<Form> CreateForm(TComponent* owner, Arguments&&... arguments);

    void ApplyBounds() override;
    void OpenWindow();
    Qt::WindowFlags WindowFlags() const;
    void Centre();
    TCloseAction AskToClose();

    // False when the control that is left has taken the focus back or passed it elsewhere.
    bool FocusControl(TWinControl& control, Qt::FocusReason reason);
    void DefocusControl(const TControl& control);
    void RestoreFocus();
    bool PressDialogButton(int key);

    QPointer<TWinControl> FActiveControl;
    QPointer<TWinControl> FEnteredControl; // the one whose DoEnter has run and whose DoExit has not
    bool FLeavingControl = false;
    QPointer<QMenuBar> FMenuBar;
    QSize FMinimumSize{0, 0};
    bool FPlaced = false;
    QEventLoop* FModalLoop = nullptr;
    int FModalResult = mrNone;
};

// Makes a complete form. A modal dialog lives in the returned pointer; a modeless one is released to its owner.
template <typename Form, typename... Arguments>
std::unique_ptr<Form> CreateForm(TComponent* owner, Arguments&&... arguments)
{
    // Without Q_OBJECT, so it does not show among the form's class names.
    struct Complete final : Form {
        using Form::Form;
        ~Complete() override
        {
            this->MarkDestroying();
            this->BeforeDestruction();
        }
    };
    std::unique_ptr<Form> form = std::make_unique<Complete>(owner, std::forward<Arguments>(arguments)...);
    TForm& built = *form;
    built.HandleEvent([&built] { built.DoCreate(); });
    built.Construct();
    return form;
}

} // namespace qx
