// A windowed control: one that can hold other controls, take the focus and get keys.
//
// Every key goes one way. KeyDown is called on a form that previews keys and then on the control; setting the key to
// 0 ends it. Each character that it types, or that an input method commits, then passes AcceptsChar, and KeyPress on
// form and control; emptying the character ends it. A character is whole: one or two ANSI bytes.
#pragma once

#include "platform/ui/model/Control.h"

namespace qx {

// Stored only: the input method is never switched off.
enum TImeMode : int { imDisable, imClose, imOpen, imDontCare };

class TWinControl : public TControl {
    Q_OBJECT

public:
    ~TWinControl() override;

    // The children, in the order in which they came.
    const std::vector<TControl*>& Controls() const { return FControls; }
    bool ContainsControl(const TControl* control) const;

    // The area that the children's coordinates span.
    virtual QSize ClientSize() const { return Bounds().size(); }
    int ClientWidth() const { return ClientSize().width(); }
    int ClientHeight() const { return ClientSize().height(); }
    void Realign();

    // Makes a named component that this control owns; with a parent, a control there. Laying out a form reads
    //     FOkBtn = Add<TBitBtn>("OkBtn", panel, {8, 8, 80, 22}, u"确定[&O]");
    // A width or height of 0 keeps the control's own. Creation order is the tab order.
    template <typename Component>
    Component* Add(std::string_view name)
    {
        auto* component = new Component(this);
        component->SetName(name);
        return component;
    }

    template <typename Control>
    Control* Add(std::string_view name, TWinControl* parent, const QRect& bounds,
                 const std::optional<TText>& caption = {})
    {
        auto* control = Add<Control>(name);
        control->SetParent(parent);
        if (caption) {
            control->SetCaption(*caption);
        }
        control->SetBounds(bounds.x(), bounds.y(), bounds.width() > 0 ? bounds.width() : control->Width(),
                           bounds.height() > 0 ? bounds.height() : control->Height());
        return control;
    }

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool stop) { FTabStop = stop; }

    // True when the control and its parents below the form are visible and enabled.
    bool CanFocus() const;
    bool Focused() const;

    // Makes this the form's active control, also before the form is shown. What the control that is left throws from
    // DoExit reaches the caller, and the focus stays there.
    void SetFocus();

    // The "window" exists from the first showing of the form on, or from the first HandleNeeded.
    bool HandleAllocated() const { return FHandleAllocated; }
    void HandleNeeded();

    const std::string& ImeName() const { return FImeName; }
    void SetImeName(std::string_view name) { FImeName = name; }
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode mode) { FImeMode = mode; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    std::function<void(int& key, TShiftState)> OnKeyDown;
    std::function<void(int& key, TShiftState)> OnKeyUp;
    std::function<void(std::string& character)> OnKeyPress;

protected:
    explicit TWinControl(TComponent* owner) : TControl(owner) {}

    virtual void CreateWnd() {}

    // The control becomes, or ceases to be, the form's active control.
    virtual void DoEnter() { Fire(OnEnter); }
    virtual void DoExit() { Fire(OnExit); }

    virtual void KeyDown(int& key, TShiftState shift) { Fire(OnKeyDown, key, shift); }
    virtual void KeyUp(int& key, TShiftState shift) { Fire(OnKeyUp, key, shift); }
    virtual bool AcceptsChar(std::string_view /*character*/) { return true; }
    virtual void KeyPress(std::string& character) { Fire(OnKeyPress, character); }

    // The end of a character's way. False leaves the key to the wrapped widget.
    virtual bool TypeChar(std::string_view /*character*/) { return false; }

    // Whether Tab, Enter or Escape is the control's own rather than the form's.
    virtual bool WantsKey(int /*key*/) const { return false; }

    // Where aligned children go, and where the children's coordinates start within the widget.
    virtual QRect AlignArea() const { return {QPoint(), ClientSize()}; }
    virtual QPoint ClientOrigin() const { return {}; }

    // For a control that takes the focus by Tab and by a click.
    void MakeFocusable() { FTabStop = FFocusable = true; }
    QWidget* KeyWidget() const;

    bool FilterEvent(QWidget& target, QEvent& event) override;
    void FontChanged() override;
    void ColorChanged() override;
    void Resized() override;

private:
    friend class TControl;
    friend class TForm;

    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    void AlignControls(TAlign align, QRect& area);
    void CreateHandles();
    void CollectTabOrder(std::vector<TWinControl*>& controls);

    bool FilterKeyDown(const QKeyEvent& event);
    bool FilterKeyUp(const QKeyEvent& event);
    bool FilterCommit(QWidget& target, const QInputMethodEvent& event);
    bool FilterCharacters(const QString& characters);
    TWinControl* PreviewingForm() const;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    std::string FImeName;
    TImeMode FImeMode = imDontCare;
    bool FTabStop = false;
    bool FFocusable = false;
    bool FAligning = false;
    bool FHandleAllocated = false;
};

} // namespace qx
