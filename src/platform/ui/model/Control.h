// The base of all controls. It wraps one real Qt widget, which fills it, and gives every control the same model:
// a parent, bounds, text, font, colour, flags and mouse events, with synchronous hooks for each change. Use this
// interface, not QWidget's. A control that is not a TWinControl takes no focus and has no children.
#pragma once

#include "platform/ui/graphics/Font.h"
#include "platform/ui/model/Component.h"
#include "platform/ui/model/Input.h"
#include "platform/ui/model/Published.h"
#include "platform/ui/model/Text.h"

#include <QPointer>
#include <QWidget>

namespace qx {

class TForm;
class TPopupMenu;
class TWinControl;

enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum AnchorFlag { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

Qt::Alignment ToQtAlignment(TAlignment alignment);

class TControl : public QWidget, public TComponent {
    Q_OBJECT

public:
    ~TControl() override;

    // A parent frees its children, whoever owns them.
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    TForm* ParentForm() const;
    bool IsWindowed() const;

    // In the parent's coordinates.
    const QRect& Bounds() const { return FBounds; }
    int Left() const { return FBounds.x(); }
    int Top() const { return FBounds.y(); }
    int Width() const { return FBounds.width(); }
    int Height() const { return FBounds.height(); }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void MoveTo(int left, int top) { SetBounds(left, top, Width(), Height()); }

    // An aligned control is placed by its parent. An anchored edge keeps its distance to the parent's edge.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    void SetAnchors(TAnchors anchors) { FAnchors = anchors; }

    // The control's own flags, whatever those of its parents are.
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    void BringToFront() { raise(); }

    // Text and caption are one. In a caption "&" marks the accelerator.
    std::string Text() const { return ControlText().Bytes(); }
    void SetText(const TText& text) { SetControlText(text); }
    std::string Caption() const { return Text(); }
    void SetCaption(const TText& text) { SetControlText(text); }
    virtual TText ControlText() const { return FText; }

    std::string Hint() const { return FHint.Bytes(); }
    void SetHint(const TText& hint) { FHint = hint; }
    void SetShowHint(bool show) { FShowHint = show; } // the parent's setting until this is called
    const std::string& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(std::string_view keyword) { FHelpKeyword = keyword; }

    // Any change to a control's font or colour ends its following of the parent's.
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);
    void SetFontSize(int points);
    void SetFontColor(TColor color);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool follow);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    // The wrapped widget.
    QWidget* Widget() const { return FWidget; }

    virtual void Click() { Fire(OnClick); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseUp;
    std::function<void(QPoint position, bool& handled)> OnContextPopup;

protected:
    explicit TControl(TComponent* owner);

    // Makes a new widget the wrapped one, in place of any earlier one.
    template <typename Wrapped, typename... Arguments>
    Wrapped* Wrap(Arguments&&... arguments)
    {
        auto* widget = new Wrapped(std::forward<Arguments>(arguments)...);
        Adopt(widget);
        return widget;
    }

    // Connects a widget's signal to a handler that takes no arguments, through HandleEvent.
    template <typename Sender, typename Signal>
    void Connect(Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)] { HandleEvent(handler); });
    }

    virtual void SetControlText(const TText& text);

    // An override calls the inherited hook first.
    virtual void TextChanged() {}
    virtual void VisibleChanged();
    virtual void EnabledChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void Resized() { Fire(OnResize); }

    // Positions are those of MouseWidget, which is the viewport of a scrolling widget. The widget has already acted
    // on a press when MouseDown is called.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y)
    {
        Fire(OnMouseDown, button, shift, x, y);
    }
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y) { Fire(OnMouseUp, button, shift, x, y); }
    virtual void MouseMove(TShiftState, int /*x*/, int /*y*/) {}
    virtual void DblClick() { Fire(OnDblClick); }
    QWidget* MouseWidget() const;

    // Sees the events of the wrapped widget and of its parts first, inside HandleEvent. True keeps one from them.
    virtual bool FilterEvent(QWidget& target, QEvent& event);

    // For a widget that says itself when it is clicked.
    bool FClicksOnMouseUp = true;

private:
    friend class TForm;
    friend class TWinControl;

    bool eventFilter(QObject* target, QEvent* event) final;
    bool FilterMouse(QWidget& target, QMouseEvent& event);
    bool ShowPopupMenu(const QContextMenuEvent& event);
    bool ShowsHint() const;

    void Adopt(QWidget* widget);
    void FollowParent();
    void ApplyPalette();
    virtual void ApplyBounds();

    QWidget* FWidget = nullptr;
    TWinControl* FParent = nullptr;
    const QEvent* FForwardedEvent = nullptr;
    QPointer<QObject> FPopupMenu;

    QRect FBounds{0, 0, 0, 0};
    TAlign FAlign = alNone;
    TAnchors FAnchors = akLeft | akTop;
    QRect FAnchoredBounds;     // the bounds last set by code,
    QSize FAnchoredParentSize; // and the parent's size at that time

    TText FText;
    TText FHint;
    std::optional<bool> FShowHint;
    std::string FHelpKeyword;
    TFont FFont;
    TColor FColor = clBtnFace;
    bool FParentFont = true;
    bool FParentColor = true;
    bool FVisible = true;
    bool FEnabled = true;
};

} // namespace qx
