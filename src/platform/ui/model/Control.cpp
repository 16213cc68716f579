/*
 * Keeps a control's own model of parent, bounds, text, font and colour, and carries changes over
 * to Qt. Setters store the new value first and then call a virtual hook, which does the work on
 * the widgets. Font and colour come from the parent until the control gets its own. User input
 * travels the other way: the event filter that Adopt installs hands it through FilterEvent and
 * FilterMouse to the mouse hooks. Those hooks may destroy the control, so the code after them
 * checks that it still exists.
 */
#include "platform/ui/model/Control.h"

#include "platform/ui/menus/Menu.h"
#include "platform/ui/model/Form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTextDocument>
#include <QToolTip>

namespace qx {

Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    return alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

TControl::TControl(TComponent* owner) : TComponent(static_cast<QWidget&>(*this), owner) {}

TControl::~TControl()
{
    DestroyComponents();
    if (FParent != nullptr) {
        FParent->RemoveControl(*this);
    }
    delete FWidget;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent) {
        return;
    }
    if (FParent != nullptr) {
        FParent->RemoveControl(*this);
    }
    FParent = parent;
    setParent(parent);
    if (parent != nullptr) {
        // The anchors measure from the parent's size at this moment, so it is recorded before the
        // control is handed to the parent.
        FAnchoredParentSize = parent->ClientSize();
        ApplyBounds();
        FollowParent();
        parent->InsertControl(*this);
        // QWidget::setParent hides a widget, so the control's own flag is applied again once it is
        // in place.
        setVisible(FVisible);
    }
}

TForm* TControl::ParentForm() const
{
    return qobject_cast<TForm*>(window());
}

bool TControl::IsWindowed() const
{
    return qobject_cast<const TWinControl*>(this) != nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // A negative size becomes zero: SetBounds(5, 5, -3, 10) stores a width of 0.
    const QRect previous = std::exchange(FBounds, QRect(left, top, std::max(width, 0), std::max(height, 0)));
    // Bounds set while the parent aligns its children do not become the new reference for the
    // anchors. The reference is renewed even when the bounds stay the same, because the parent's
    // size may have changed since.
    if (FParent == nullptr || !FParent->FAligning) {
        FAnchoredBounds = FBounds;
        FAnchoredParentSize = FParent != nullptr ? FParent->ClientSize() : QSize();
    }
    if (FBounds == previous) {
        return;
    }
    ApplyBounds();
    if (FParent != nullptr && FAlign != alNone) {
        FParent->Realign();
    }
    if (FBounds.size() != previous.size()) {
        Resized();
    }
}

void TControl::ApplyBounds()
{
    // Compared before setGeometry, which changes size().
    const bool resized = size() != FBounds.size();
    // FBounds counts from the parent's client area, Qt from the parent widget's corner. Under a
    // menu bar 20 high, a control with top 10 lands at y 30.
    setGeometry(FBounds.translated(FParent != nullptr ? FParent->ClientOrigin() : QPoint()));
    if (FWidget != nullptr && resized) {
        FWidget->resize(FBounds.size());
    }
}

void TControl::SetAlign(TAlign align)
{
    FAlign = align;
    if (FParent != nullptr) {
        FParent->Realign();
    }
}

void TControl::SetVisible(bool visible)
{
    if (std::exchange(FVisible, visible) != visible) {
        VisibleChanged();
    }
}

void TControl::VisibleChanged()
{
    // Without a parent Qt would open a window for the control.
    if (FParent == nullptr) {
        return;
    }
    // The form gives up the focus before the control is hidden, while the control can still be
    // found as the holder.
    if (TForm* form = ParentForm(); form != nullptr && !FVisible) {
        form->DefocusControl(*this);
    }
    setVisible(FVisible);
    FParent->Realign();
}

void TControl::SetEnabled(bool enabled)
{
    if (std::exchange(FEnabled, enabled) == enabled) {
        return;
    }
    if (TForm* form = ParentForm(); form != nullptr && !enabled) {
        form->DefocusControl(*this);
    }
    setEnabled(enabled);
    EnabledChanged();
}

void TControl::SetControlText(const TText& text)
{
    FText = text;
    TextChanged();
}

void TControl::SetFont(const TFont& font)
{
    // Setting an equal font changes nothing, so a control that follows its parent goes on
    // following it.
    if (font != FFont) {
        FFont = font;
        FParentFont = false;
        FontChanged();
    }
}

void TControl::SetFontSize(int points)
{
    TFont font = FFont;
    font.SetSize(points);
    SetFont(font);
}

void TControl::SetFontColor(TColor color)
{
    TFont font = FFont;
    font.Color = color;
    SetFont(font);
}

void TControl::SetParentFont(bool follow)
{
    FParentFont = follow;
    FollowParent();
}

void TControl::SetColor(TColor color)
{
    if (color != FColor) {
        FColor = color;
        FParentColor = false;
        ColorChanged();
    }
}

void TControl::FollowParent()
{
    // Assigns the fields directly, since SetFont and SetColor would end the following. The hooks
    // still run, but only when the value differs.
    if (FParent != nullptr && FParentFont && FFont != FParent->FFont) {
        FFont = FParent->FFont;
        FontChanged();
    }
    if (FParent != nullptr && FParentColor && FColor != FParent->FColor) {
        FColor = FParent->FColor;
        ColorChanged();
    }
}

void TControl::FontChanged()
{
    if (FWidget != nullptr) {
        FWidget->setFont(ToQFont(FFont));
        // The text colour belongs to TFont but lives in Qt's palette, so a font change has to
        // rebuild that too.
        ApplyPalette();
    }
}

void TControl::ColorChanged()
{
    if (FWidget != nullptr) {
        ApplyPalette();
    }
}

void TControl::ApplyPalette()
{
    // Starts from an empty palette: roles that are not set here keep coming from the parent widget
    // or the style.
    QPalette colors;
    if (FColor != clWindow) {
        colors.setColor(QPalette::Window, ToQColor(FColor));
    }
    // Base is the background of entry fields and lists. It changes only for a colour of the
    // control's own, so a coloured panel does not tint the fields on it.
    if (FColor != clWindow && !FParentColor) {
        colors.setColor(QPalette::Base, ToQColor(FColor));
    }
    // The Disabled group is left out, so disabled text keeps the look the style gives it.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colors.setColor(QPalette::Active, role, ToQColor(FFont.Color));
        colors.setColor(QPalette::Inactive, role, ToQColor(FFont.Color));
    }
    FWidget->setPalette(colors);
}

TPopupMenu* TControl::PopupMenu() const
{
    // The cast holds because SetPopupMenu is the only writer. The QPointer turns null when the
    // menu is destroyed.
    return static_cast<TPopupMenu*>(FPopupMenu.data());
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    FPopupMenu = menu;
}

void TControl::Adopt(QWidget* widget)
{
    delete std::exchange(FWidget, widget);
    widget->setParent(this);
    widget->setGeometry(QRect(QPoint(), FBounds.size()));
    // Child controls are siblings of the wrapped widget, which must stay beneath them.
    widget->lower();
    widget->show();
    // The qualified call skips overrides, which could not yet use the pointer that Wrap is about
    // to return.
    TControl::FontChanged();

    // Takes in the parts that exist now; ones made later get no filter. A part that is a window of
    // its own, such as a popup, is left alone. Of the focus policy only the Tab bit survives:
    // StrongFocus becomes TabFocus, ClickFocus becomes NoFocus.
    for (QWidget* part : widget->findChildren<QWidget*>() + QList{widget}) {
        if (part->window() == window()) {
            part->installEventFilter(this);
            // A click moves the focus through the form, so that a control can refuse to be left.
            part->setFocusPolicy(static_cast<Qt::FocusPolicy>(part->focusPolicy() & Qt::TabFocus));
        }
    }
}

QWidget* TControl::MouseWidget() const
{
    const auto* scrolling = qobject_cast<QAbstractScrollArea*>(FWidget);
    return scrolling != nullptr ? scrolling->viewport() : FWidget;
}

bool TControl::eventFilter(QObject* target, QEvent* event)
{
    const bool fromUser = event->isInputEvent() || event->type() == QEvent::InputMethod ||
                          event->type() == QEvent::Drop || event->type() == QEvent::FocusIn ||
                          event->type() == QEvent::ToolTip;
    // The forwarded event is the press that FilterMouse sends again; it must reach the widget
    // unfiltered.
    if (!fromUser || Destroying() || event == FForwardedEvent || !target->isWidgetType()) {
        return false;
    }
    const QPointer<QObject> alive = target;
    bool filtered = true; // stays so after an exception
    HandleEvent([&] { filtered = FilterEvent(static_cast<QWidget&>(*target), *event); });
    if (filtered) {
        event->accept();
    }
    // Handlers may have destroyed this control, so only locals are used here. If the target is
    // gone, Qt must be told to stop delivering to it.
    return filtered || alive.isNull();
}

bool TControl::FilterEvent(QWidget& target, QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // A press on a scroll bar does not target the viewport and so calls no mouse hook.
        // isEnabled also counts disabled parents, unlike Enabled().
        return &target == MouseWidget() && isEnabled() && FilterMouse(target, static_cast<QMouseEvent&>(event));
    case QEvent::ContextMenu:
        return isEnabled() && ShowPopupMenu(static_cast<QContextMenuEvent&>(event));
    case QEvent::ToolTip:
        // The conversion to rich text escapes markup, so a hint containing "<b>" appears as typed.
        if (const QString hint = FHint.Unicode(); !hint.isEmpty() && ShowsHint()) {
            QToolTip::showText(static_cast<QHelpEvent&>(event).globalPos(), Qt::convertFromPlainText(hint), this);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TControl::FilterMouse(QWidget& target, QMouseEvent& event)
{
    const QPoint position = event.position().toPoint();
    const TShiftState shift = ShiftStateOf(event);
    const TMouseButton button = MouseButtonOf(event);
    const QPointer<TControl> alive = this;
    if (event.type() == QEvent::MouseMove) {
        MouseMove(shift, position.x(), position.y());
        return false;
    }
    // A release outside the widget is no click, so the user can drag away to cancel. Click runs
    // before MouseUp, and both before the widget sees the release.
    if (event.type() == QEvent::MouseButtonRelease) {
        if (FClicksOnMouseUp && button == mbLeft && target.rect().contains(position)) {
            Click();
        }
        if (alive) {
            MouseUp(button, shift, position.x(), position.y());
        }
        return false;
    }

    // Delivers the press to the widget now, so that it has acted before MouseDown runs. Returning
    // true at the end prevents a second delivery. The widget's reaction may destroy the control,
    // hence the check before its fields are touched.
    FForwardedEvent = &event;
    QApplication::sendEvent(&target, &event);
    if (alive) {
        FForwardedEvent = nullptr;
        MouseDown(button, shift, position.x(), position.y());
    }
    if (alive && button == mbLeft && (shift & ssDouble) != 0) {
        DblClick();
    }
    return true;
}

bool TControl::ShowPopupMenu(const QContextMenuEvent& event)
{
    // A handler that sets this to true suppresses the menu. If it stays false and there is no
    // menu, the event goes on to the widget.
    bool handled = false;
    Fire(OnContextPopup, mapFromGlobal(event.globalPos()), handled);
    if (!handled && PopupMenu() != nullptr) {
        PopupMenu()->Popup(event.globalX(), event.globalY());
        return true;
    }
    return handled;
}

bool TControl::ShowsHint() const
{
    // A setting of the control's own wins, even false under a parent that shows hints. Otherwise
    // the chain of parents decides, and its end counts as false.
    return FShowHint ? *FShowHint : FParent != nullptr && FParent->ShowsHint();
}

} // namespace qx
