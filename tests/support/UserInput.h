// Real key, input-method, paste and mouse events for controls, as a user makes them.
#pragma once

#include "platform/ui/model/Form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

namespace qx::user {

// Shows the form and waits until it gets the keys.
inline void Open(TForm& form)
{
    form.Show();
    std::ignore = QTest::qWaitForWindowActive(&form);
}

inline QWidget* KeyTarget()
{
    QWidget* window =
        QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget() : QApplication::activeWindow();
    return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

// These go to whatever has the focus.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(KeyTarget(), key, modifiers);
}

inline void Type(std::string_view ascii)
{
    for (const char key : ascii) {
        QTest::keyClick(KeyTarget(), key);
    }
}

inline void Commit(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(KeyTarget(), &event);
}

inline void Paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

// The widget that takes a control's mouse events; positions below are in it, and by default its centre.
inline QWidget* MouseTarget(const TControl& control)
{
    const auto* scrolling = qobject_cast<QAbstractScrollArea*>(control.Widget());
    return scrolling != nullptr ? scrolling->viewport() : control.Widget();
}

inline void Click(const TControl& control, QPoint position = {}, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(MouseTarget(control), Qt::LeftButton, modifiers, position);
}

inline void DoubleClick(const TControl& control, QPoint position = {})
{
    Click(control, position);
    QTest::mouseDClick(MouseTarget(control), Qt::LeftButton, {}, position);
}

// Asks for the control's context menu and returns it, or null when none opens.
inline QMenu* OpenContextMenu(const TControl& control, QPoint position = {5, 5})
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, MouseTarget(control)->mapToGlobal(position));
    QApplication::sendEvent(MouseTarget(control), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the entry of an open menu whose text contains the given one. False when there is none.
inline bool Choose(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text().contains(text)) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            QApplication::processEvents();
            return true;
        }
    }
    return false;
}

} // namespace qx::user
