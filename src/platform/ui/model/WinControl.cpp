/*
 * Keeps a control's children, lays them out, orders them for Tab and carries keys from Qt's events
 * to the handlers. Adding or removing an aligned child, or a new size, leads to a realignment,
 * which places aligned children first and anchored ones after them. Requests for the focus go
 * through the form, which holds the active control. A key press travels first as a key code and
 * then as characters, past the previewing form and the control, and can be ended on the way.
 */
#include "platform/ui/model/WinControl.h"

#include "platform/ui/model/Form.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace qx {
namespace {

// How near a control stands to the edge that it is aligned to; the nearest gets the edge.
int DistanceFromEdge(const TControl* control)
{
    // The far edges are negated so that a smaller number means nearer: of two bottom-aligned
    // controls that end at 100 and 80, -100 sorts before -80.
    switch (control->Align()) {
    case alTop:
        return control->Top();
    case alBottom:
        return -(control->Top() + control->Height());
    case alLeft:
        return control->Left();
    default:
        return -(control->Left() + control->Width());
    }
}

// Cuts the control's place off the area.
QRect TakePlace(const TControl& control, QRect& area)
{
    // Starting from the whole area makes the control fill it across. QRect's bottom and right are
    // the last pixels inside, hence the ones added and subtracted: in rows 0 to 99, a top control
    // of height 20 gets 0 to 19 and the area then starts at 20. A client control gets all that is
    // left and cuts nothing off.
    QRect place = area;
    switch (control.Align()) {
    case alTop:
        place.setHeight(control.Height());
        area.setTop(place.bottom() + 1);
        break;
    case alBottom:
        place.setTop(area.bottom() + 1 - control.Height());
        area.setBottom(place.top() - 1);
        break;
    case alLeft:
        place.setWidth(control.Width());
        area.setLeft(place.right() + 1);
        break;
    case alRight:
        place.setLeft(area.right() + 1 - control.Width());
        area.setRight(place.left() - 1);
        break;
    default:
        break;
    }
    return place;
}

// The start and the extent of a control along one axis, after its parent has grown.
std::pair<int, int> Anchored(int start, int extent, int growth, bool nearEdge, bool farEdge)
{
    // With start 10, extent 50 and growth 20, the near edge alone gives (10, 50), both edges (10,
    // 70), the far edge alone (30, 50) and neither (20, 50).
    if (!farEdge) {
        return {nearEdge ? start : start + growth / 2, extent};
    }
    return nearEdge ? std::pair(start, extent + growth) : std::pair(start + growth, extent);
}

} // namespace

TWinControl::~TWinControl()
{
    DestroyComponents();
    // The loop counts on a child's destructor taking it off FControls, as the lines below do for a
    // windowed child.
    while (!FControls.empty()) {
        delete FControls.back();
    }
    if (Parent() != nullptr) {
        // FParent is cleared first, so whatever the removal sets off already finds this control
        // without a parent.
        std::exchange(FParent, nullptr)->RemoveControl(*this);
    }
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    // Climbs from the given control through its parents; a control contains itself, and null is
    // contained nowhere.
    return control == this || (control != nullptr && ContainsControl(control->Parent()));
}

void TWinControl::InsertControl(TControl& control)
{
    FControls.push_back(&control);
    if (auto* windowed = qobject_cast<TWinControl*>(&control)) {
        FTabList.push_back(windowed);
        // CreateHandles has already passed a parent that has its handle, so a late child must get
        // its own here.
        if (FHandleAllocated) {
            windowed->CreateHandles();
        }
    } else if (const auto first = std::ranges::find_if(FControls, &TControl::IsWindowed); first != FControls.end()) {
        control.stackUnder(*first); // a label never covers a field
    }
    if (control.Align() != alNone) {
        Realign();
    }
}

void TWinControl::RemoveControl(TControl& control)
{
    if (TForm* form = ParentForm()) {
        form->DefocusControl(control);
    }
    std::erase(FControls, &control);
    // Finds nothing for a control that is not windowed, since only windowed ones enter this list.
    std::erase(FTabList, &control);
    if (control.Align() != alNone) {
        Realign();
    }
}

void TWinControl::Realign()
{
    if (FAligning || Destroying()) {
        return;
    }
    // Keeps a realignment that the SetBounds calls below may set off from nesting; the flag is
    // reset even if one of them throws.
    const QScopedValueRollback aligning(FAligning, true);
    QRect area = AlignArea();
    // The order decides who gets the corners: top and bottom take the full width, left and right
    // share the height that remains, and the client gets the rest.
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        AlignControls(align, area);
    }
    // The copy keeps the iteration valid if the list changes during SetBounds; the controls
    // themselves must stay alive.
    for (TControl* control : std::vector(FControls)) {
        const TAnchors anchors = control->FAnchors;
        if (control->Align() == alNone && anchors != (akLeft | akTop)) {
            const QRect base = control->FAnchoredBounds;
            // Growth counts from the parent size kept beside the base bounds, so the two have to
            // be recorded together.
            const QSize growth = ClientSize() - control->FAnchoredParentSize;
            const auto [left, width] =
                Anchored(base.x(), base.width(), growth.width(), anchors & akLeft, anchors & akRight);
            const auto [top, height] =
                Anchored(base.y(), base.height(), growth.height(), anchors & akTop, anchors & akBottom);
            control->SetBounds(left, top, width, height);
        }
    }
}

void TWinControl::AlignControls(TAlign align, QRect& area)
{
    std::vector<TControl*> aligned;
    std::ranges::copy_if(FControls, std::back_inserter(aligned),
                         [align](const TControl* control) { return control->Align() == align && control->Visible(); });
    // Being stable, the sort leaves controls at equal distance in the order in which they came.
    std::ranges::stable_sort(aligned, {}, DistanceFromEdge);
    for (TControl* control : aligned) {
        const QRect place = TakePlace(*control, area);
        control->SetBounds(place.x(), place.y(), place.width(), place.height());
    }
}

int TWinControl::TabOrder() const
{
    return Parent() == nullptr
               ? -1
               : static_cast<int>(std::ranges::find(Parent()->FTabList, this) - Parent()->FTabList.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (Parent() != nullptr) {
        std::vector<TWinControl*>& siblings = Parent()->FTabList;
        std::erase(siblings, this);
        // The control is already off the list, so the clamp is to the others: with two siblings
        // left, order 5 becomes 2, the last place, and -1 becomes 0.
        siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(order, 0, std::ssize(siblings)), this);
    }
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& controls)
{
    // Each control is followed by its descendants before its next sibling. Controls that cannot
    // take the focus are collected too.
    for (TWinControl* control : FTabList) {
        controls.push_back(control);
        control->CollectTabOrder(controls);
    }
}

bool TWinControl::CanFocus() const
{
    // The climb ends with true at the form, whose own visibility is not asked, so the focus can be
    // set before the form is shown. A chain that ends without a form gives false.
    return this == ParentForm() || (Visible() && Enabled() && Parent() != nullptr && Parent()->CanFocus());
}

bool TWinControl::Focused() const
{
    return ParentForm() != nullptr && ParentForm()->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (CanFocus() && this != ParentForm()) {
        ParentForm()->FocusControl(*this, Qt::TabFocusReason);
    }
}

void TWinControl::HandleNeeded()
{
    // The flag is set before CreateWnd runs, so a HandleNeeded from within it does not create the
    // window twice.
    if (!std::exchange(FHandleAllocated, true)) {
        CreateWnd();
    }
}

void TWinControl::CreateHandles()
{
    HandleNeeded();
    for (TWinControl* control : std::vector(FTabList)) {
        control->CreateHandles();
    }
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    std::ranges::for_each(std::vector(FControls), &TControl::FollowParent);
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    std::ranges::for_each(std::vector(FControls), &TControl::FollowParent);
}

void TWinControl::Resized()
{
    Realign();
    TControl::Resized();
}

QWidget* TWinControl::KeyWidget() const
{
    // Qt gives the focus to the last widget in a chain of proxies, so that is where the keys
    // arrive.
    QWidget* widget = Widget();
    while (widget->focusProxy() != nullptr) {
        widget = widget->focusProxy();
    }
    return widget;
}

bool TWinControl::FilterEvent(QWidget& target, QEvent& event)
{
    TForm* form = ParentForm();
    const bool wantsFocus = FFocusable && form != nullptr && !Focused() && CanFocus();
    // Qt hands an unhandled key on to parent widgets; counting only the key widget's events keeps
    // a key from being handled again on its way up.
    const bool takesKeys = &target == KeyWidget() && isEnabled();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // When the form does not move the focus, the click is swallowed, so it cannot act on a
        // control that the focus has not reached.
        if (wantsFocus && !form->FocusControl(*this, Qt::MouseFocusReason)) {
            return true;
        }
        break;
    case QEvent::FocusIn:
        // A label's accelerator is the one way in which Qt itself moves the focus.
        if (wantsFocus && static_cast<QFocusEvent&>(event).reason() == Qt::ShortcutFocusReason) {
            SetFocus();
        }
        break;
    case QEvent::KeyPress:
        return takesKeys && FilterKeyDown(static_cast<QKeyEvent&>(event));
    case QEvent::KeyRelease:
        return takesKeys && FilterKeyUp(static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod:
        return takesKeys && FilterCommit(target, static_cast<QInputMethodEvent&>(event));
    default:
        break;
    }
    return TControl::FilterEvent(target, event);
}

TWinControl* TWinControl::PreviewingForm() const
{
    TForm* form = ParentForm();
    // Null for the form itself, which would otherwise get its own keys twice.
    return form != nullptr && form != this && form->KeyPreview ? form : nullptr;
}

bool TWinControl::FilterKeyDown(const QKeyEvent& event)
{
    const int pressed = VirtualKeyOf(event);
    const TShiftState shift = ShiftStateOf(event);
    // A null form means that the control wants this key, which rules out both the Tab step and the
    // dialog buttons below.
    TForm* form = WantsKey(pressed) ? nullptr : ParentForm();
    if (form != nullptr && pressed == VK_TAB && (shift & (ssCtrl | ssAlt)) == 0) {
        // Tab moves on without a KeyDown. Only Key_Tab without Shift goes forward; Backtab goes
        // back.
        form->SelectNext(form->ActiveControl(), event.key() == Qt::Key_Tab && (shift & ssShift) == 0, true);
        return true;
    }

    int key = pressed;
    for (const QPointer<TWinControl>& receiver : {QPointer(PreviewingForm()), QPointer(this)}) {
        if (receiver && key != 0) {
            receiver->KeyDown(key, shift);
        }
    }
    // The dialog buttons see the key as the handlers left it, but the characters come from the
    // event, so exchanging the key does not change what is typed. A key that a button takes types
    // nothing.
    return key == 0 || (form != nullptr && form->PressDialogButton(key)) || FilterCharacters(CharactersOf(event));
}

bool TWinControl::FilterKeyUp(const QKeyEvent& event)
{
    // A held key repeats its release too, which would repeat whatever the release starts.
    int key = VirtualKeyOf(event);
    // QPointers, because the form's handler may delete the control, which is then skipped.
    for (const QPointer<TWinControl>& receiver : {QPointer(PreviewingForm()), QPointer(this)}) {
        if (receiver && key != 0 && !event.isAutoRepeat()) {
            receiver->KeyUp(key, ShiftStateOf(event));
        }
    }
    return key == 0;
}

bool TWinControl::FilterCommit(QWidget& target, const QInputMethodEvent& event)
{
    if (event.commitString().isEmpty()) {
        return false;
    }
    // An empty event first ends the composition in the widget, so that the characters do not land
    // beside the text still being composed. It comes back through this function, but having no
    // commit string it passes on to the widget, as does the one below.
    QInputMethodEvent endOfComposition;
    QApplication::sendEvent(&target, &endOfComposition);
    FilterCharacters(event.commitString());
    if (!event.preeditString().isEmpty()) {
        QInputMethodEvent nextComposition(event.preeditString(), event.attributes());
        QApplication::sendEvent(&target, &nextComposition);
    }
    // Keeps the original event from the widget, which would otherwise insert the committed text
    // itself.
    return true;
}

bool TWinControl::FilterCharacters(const QString& characters)
{
    const std::string bytes = FromQString(characters);
    bool taken = false;
    // Steps by whole characters: one of 1 byte followed by one of 2 bytes are taken at positions 0
    // and 1, and the loop ends at 3.
    for (std::size_t position = 0; position < bytes.size(); position += CharLength(bytes, position)) {
        std::string character = bytes.substr(position, CharLength(bytes, position));
        if (!AcceptsChar(character)) {
            character.clear();
        }
        for (TWinControl* receiver : {PreviewingForm(), this}) {
            if (receiver != nullptr && !character.empty()) {
                receiver->KeyPress(character);
            }
        }
        // An emptied character counts as taken, so the widget does not type it after all. The old
        // value stands last so that TypeChar still runs for later characters; one that is taken
        // makes the whole event taken.
        taken = character.empty() || TypeChar(character) || taken;
    }
    return taken;
}

} // namespace qx
