/*
 * Routes the user's input into the field so that the control's filters and limits apply.
 * FilterEvent catches paste keys, middle clicks, drops and the context menu before the widget acts
 * on them, and sends their text through Paste, which asks AcceptsPaste. Typed characters come
 * through TypeChar, and both ways end in Enter, where length and read-only state are checked.
 */
#include "platform/ui/controls/TextControl.h"

#include "platform/system/Ascii.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace qx {
namespace {

bool PastesSelection(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Insert && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

// A line edit gives its actions no names.
bool IsPasteAction(const QAction& action)
{
    return action.objectName() == "edit-paste" || action.text().startsWith(QLineEdit::tr("&Paste"));
}

QString SelectedElsewhere()
{
    return QApplication::clipboard()->text(QClipboard::Selection);
}

} // namespace

TTextControl::TTextControl(TComponent* owner) : TWinControl(owner)
{
    MakeFocusable();
    SetColor(clWindow);
}

TText TTextControl::ControlText() const
{
    // The field counts a line break as one character and this text as two, so selection positions
    // do not index into it directly.
    return FField->Text().replace('\n', "\r\n");
}

void TTextControl::SetSelection(int start, int length)
{
    const auto size = static_cast<int>(FField->Text().size());
    // The start is clamped first, which keeps the upper bound for the length from going negative.
    // In a text of 10, a start of 8 and a length of 5 select 2.
    start = std::clamp(start, 0, size);
    FField->Select(start, std::clamp(length, 0, size - start));
}

void TTextControl::PasteFromClipboard()
{
    Paste(QApplication::clipboard()->text());
}

void TTextControl::Paste(const QString& text)
{
    if (const std::string bytes = FromQString(text); !bytes.empty() && AcceptsPaste(bytes)) {
        Enter(bytes);
    }
}

bool TTextControl::TypeChar(std::string_view character)
{
    if (IsAsciiControl(character.front())) {
        return false;
    }
    Enter(character);
    return true;
}

// The text has been through the code page, so the field shows exactly what will be read from it.
void TTextControl::Enter(std::string_view text)
{
    QString entered = ToQString(text).replace("\r\n", "\n");
    if (FMaxLength > 0) {
        // The selection is about to be replaced, so it does not count: a limit of 10 with 8
        // characters, 3 of them selected, leaves room for 5. If the text is already over the limit
        // the number is negative and truncate empties the string.
        entered.truncate(FMaxLength - (FField->Text().size() - SelLength()));
    }
    // Inserting an empty string would still delete the selection.
    if (!FField->ReadOnly() && !entered.isEmpty()) {
        FField->Insert(entered);
    }
}

bool TTextControl::FilterEvent(QWidget& target, QEvent& event)
{
    if (event.type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent&>(event).button() == Qt::MiddleButton) {
        // A disabled control passes an empty text, which Paste ignores. The event is consumed
        // either way, so the widget does not paste by itself.
        Paste(isEnabled() ? SelectedElsewhere() : QString());
        return true;
    }
    if (TWinControl::FilterEvent(target, event)) {
        return true;
    }
    switch (isEnabled() ? event.type() : QEvent::None) {
    case QEvent::KeyPress:
        if (const auto& key = static_cast<QKeyEvent&>(event);
            key.matches(QKeySequence::Paste) || PastesSelection(key)) {
            Paste(PastesSelection(key) ? SelectedElsewhere() : QApplication::clipboard()->text());
            return true;
        }
        return false;
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        drop.setDropAction(Qt::CopyAction); // a refused text must not vanish from where it came from
        // Must precede Paste, which inserts at the caret.
        FField->MoveCaretTo(drop.position().toPoint());
        Paste(drop.mimeData()->text());
        return true;
    }
    case QEvent::ContextMenu:
        ShowEditMenu(static_cast<QContextMenuEvent&>(event).globalPos());
        return true;
    default:
        return false;
    }
}

void TTextControl::ShowEditMenu(QPoint screenPosition)
{
    QMenu* menu = FField->CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (IsPasteAction(*action)) {
            // The action would otherwise still trigger the widget's own paste, which does not ask
            // AcceptsPaste.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            Connect(action, &QAction::triggered, [this] { PasteFromClipboard(); });
        }
    }
    // Returns at once, so the menu has to delete itself on closing.
    menu->popup(screenPosition);
}

} // namespace qx
