/*
 * Joins an editable QComboBox to a string list and a text field. FItems is the master list, and
 * MirrorChange repeats each of its changes in the widget. FItemIndex holds the choice, -1 for
 * none, and Select brings the widget's index, the marked row and the text in line with it. The
 * user's choices and typing arrive as Qt signals and end in Change, while SetItemIndex and
 * SetControlText do not call it.
 */
#include "platform/ui/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStylePainter>

namespace qx {

// QComboBox without its own ideas of completing and choosing, and with typing that goes on while the list is open.
class ComboWidget : public QComboBox {
public:
    ComboWidget()
    {
        // This creates the line edit, so it must come before the lines that use it.
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        // On these signals QComboBox looks up the typed text itself and may change the current
        // entry.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        view()->installEventFilter(this);
        // Without this attribute the open list would get no input method events to pass on to the
        // box.
        view()->setAttribute(Qt::WA_InputMethodEnabled);
    }

    void showPopup() override
    {
        if (HasList) {
            // The list may be wider than the box, so that the longest entry and a scroll bar fit.
            view()->setMinimumWidth(view()->sizeHintForColumn(0) + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
            QComboBox::showPopup();
        }
    }

    void hidePopup() override
    {
        // Must be read before the base hides the list. Qt may also call this when no list is open,
        // and then OnClosed must not fire.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen) {
            Fire(OnClosed);
        }
    }

    // Enter takes the marked row of an open list, so the mark must follow what is typed meanwhile. -1 marks none.
    // A list that has just closed keeps its mark: Qt has yet to read the user's choice from it.
    void MarkRow(int row)
    {
        if (view()->isVisible()) {
            // Row -1 gives an invalid index, which clears the mark; Enter then closes the list
            // without choosing.
            view()->setCurrentIndex(model()->index(row, 0));
        }
    }

    // False for csSimple: no list opens, the wheel does nothing and the box is painted as an edit.
    bool HasList = true;
    TNotifyEvent OnClosed;

protected:
    // Watches the list's view, which gets the keys while it is open. Tab, or Enter with no marked
    // row, just closes the list. Keys that move in the list, choose or cancel stay with the view,
    // as do events that are not key presses. Other keys, such as a letter, and input method events
    // are sent to the box, so typing goes on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? VirtualKeyOf(*static_cast<QKeyEvent*>(event)) : 0;
        if (key == VK_TAB || (key == VK_RETURN && !view()->currentIndex().isValid())) {
            hidePopup();
            return true;
        }
        const bool forTheList = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT ||
                                key == VK_RETURN || key == VK_ESCAPE || key == VK_F4;
        if ((key == 0 || forTheList) && event->type() != QEvent::InputMethod) {
            return false;
        }
        QApplication::sendEvent(this, event);
        return true;
    }

    // Typing replaces the text, also in a box that had the focus before its window did.
    void focusInEvent(QFocusEvent* event) override
    {
        QComboBox::focusInEvent(event);
        if (event->reason() == Qt::ActiveWindowFocusReason) {
            lineEdit()->selectAll();
        }
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // Scrolling past a box must not change its choice.
        if (HasList && hasFocus()) {
            QComboBox::wheelEvent(event);
        }
    }

    // Without a list it looks like an edit; the style would leave a blank button.
    void paintEvent(QPaintEvent*) override
    {
        if (HasList) {
            QStyleOptionComboBox box;
            initStyleOption(&box);
            // Draws only the frame and the arrow; the text belongs to the line edit, a child
            // widget.
            QStylePainter(this).drawComplexControl(QStyle::CC_ComboBox, box);
        } else {
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.lineWidth = 1;
            QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, frame);
        }
    }
};

TCustomComboBox::TCustomComboBox(TComponent* owner) : TTextControl(owner), FBox(Wrap<ComboWidget>())
{
    FField = TextField::Over(FBox->lineEdit());
    FClicksOnMouseUp = false;
    TControl::SetBounds(0, 0, 145, LineHeight());

    FItems.OnChange = [this](TStringList::Change change, int index) { MirrorChange(change, index); };
    FBox->OnClosed = [this] { HandleEvent([this] { CloseUp(); }); };
    // Qt sends activated only for a choice by the user, even if it is the entry already chosen.
    Connect(FBox, &QComboBox::activated, [this] {
        SetItemIndex(FBox->currentIndex());
        SelectAll();
        Change();
    });
    // Qt sends textEdited for the user's edits but not for setText. Typed text counts as no entry,
    // even if it equals one.
    Connect(FBox->lineEdit(), &QLineEdit::textEdited, [this] {
        FItemIndex = -1;
        FBox->MarkRow(-1);
        Change();
    });
}

TStrings& TCustomComboBox::Items()
{
    HandleNeeded();
    return FItems;
}

void TCustomComboBox::SetItemIndex(int index)
{
    // An index out of range chooses nothing and empties the text: with three entries, 3 acts like
    // -1.
    const bool valid = index >= 0 && index < Items().Count();
    Select(valid ? index : -1, valid ? FItems.Item(index).Unicode() : QString());
}

void TCustomComboBox::SetControlText(const TText& text)
{
    const QString shown = text.Unicode();
    // Entries may have equal texts. With "A", "B", "A" and the last one chosen, setting "A" keeps
    // index 2, where findText would give 0.
    const bool keep = FItemIndex >= 0 && FBox->itemText(FItemIndex) == shown;
    const int index = keep ? FItemIndex : FBox->findText(shown);
    // Empty text chooses no entry, even if the list has an empty one. A csDropDownList box shows
    // nothing for a text that is not in its list.
    Select(shown.isEmpty() ? -1 : index, index < 0 && FStyle == csDropDownList ? QString() : shown);
    TextChanged();
}

void TCustomComboBox::Select(int index, const QString& text)
{
    FItemIndex = index;
    FBox->setCurrentIndex(index);
    FBox->MarkRow(index);
    // The text must come last, because setCurrentIndex puts the entry's own text, or none, into
    // the line edit.
    FField->SetText(text);
}

// Runs after FItems has changed. The choice stays with its entry: with 2 chosen, an insertion at 2
// or before makes it 3, and a deletion at 0 makes it 1. Deleting the chosen entry, or clearing the
// list, leaves no choice and no text.
void TCustomComboBox::MirrorChange(TStringList::Change change, int index)
{
    int chosen = FItemIndex;
    // Typed text is saved first, since changing the widget can alter it: Qt makes the first entry
    // added to an empty box current. Select then restores both index and text.
    const QString typed = chosen < 0 ? FField->Text() : QString();
    switch (change) {
    case TStringList::Change::Inserted:
        FBox->insertItem(index, FItems.Item(index).Unicode());
        chosen += index <= chosen ? 1 : 0;
        break;
    case TStringList::Change::Replaced:
        FBox->setItemText(index, FItems.Item(index).Unicode());
        break;
    case TStringList::Change::Deleted:
        FBox->removeItem(index);
        chosen = index == chosen ? -1 : chosen - (index < chosen ? 1 : 0);
        break;
    case TStringList::Change::Cleared:
        FBox->clear();
        chosen = -1;
        break;
    }
    Select(chosen, chosen >= 0 ? FBox->itemText(chosen) : typed);
}

void TCustomComboBox::SetStyle(TComboBoxStyle style)
{
    // Read-only changes only on entering or leaving csDropDownList, so switching between the other
    // styles leaves the field's setting alone.
    if ((std::exchange(FStyle, style) == csDropDownList) != (style == csDropDownList)) {
        FField->SetReadOnly(style == csDropDownList);
    }
    FBox->HasList = style != csSimple;
    FBox->update();
}

bool TCustomComboBox::DroppedDown() const
{
    return FBox->view()->isVisible();
}

void TCustomComboBox::SetDroppedDown(bool dropped)
{
    if (!dropped) {
        FBox->hidePopup();
    } else if (!DroppedDown() && isVisible()) {
        FBox->showPopup();
    }
}

void TCustomComboBox::SetBounds(int left, int top, int width, int /*height*/)
{
    // The requested height is ignored, as the box is always one line high.
    TTextControl::SetBounds(left, top, width, LineHeight());
}

void TCustomComboBox::FontChanged()
{
    TTextControl::FontChanged();
    SetHeight(LineHeight());
}

// In a box that cannot be typed into, a character chooses the next entry that begins with it.
bool TCustomComboBox::TypeChar(std::string_view character)
{
    if (FStyle != csDropDownList) {
        return TTextControl::TypeChar(character);
    }
    // Starts after the chosen entry and wraps round, ending with that entry itself: with three
    // entries and 1 chosen it tries 2, 0, 1. With none chosen, -1 + 1 starts at 0. An empty list
    // skips the loop, so there is no division by zero.
    for (int step = 1; step <= FItems.Count(); ++step) {
        const int index = (FItemIndex + step) % FItems.Count();
        if (FBox->itemText(index).startsWith(ToQString(character), Qt::CaseInsensitive)) {
            SetItemIndex(index);
            Change();
            return true;
        }
    }
    return false;
}

bool TCustomComboBox::FilterEvent(QWidget& target, QEvent& event)
{
    if (TTextControl::FilterEvent(target, event)) {
        return true;
    }
    // A press anywhere on an enabled box that cannot be typed into opens the list, and is used up
    // so that it does not reach the target.
    const bool opens = FStyle == csDropDownList && event.type() == QEvent::MouseButtonPress && isEnabled();
    if (opens) {
        SetDroppedDown(true);
    }
    return opens;
}

} // namespace qx
