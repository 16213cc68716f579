/*
 * Translates Qt key and mouse events into the key codes, characters, shift flags and buttons that
 * the controls' handlers work with. Each function looks at one event alone and keeps no state
 * beyond a constant table. A key's code and the characters it types are worked out separately, so
 * a key can have a code and yet type nothing.
 */
#include "platform/ui/model/Input.h"

namespace qx {
namespace {

bool IsLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

} // namespace

int VirtualKeyOf(const QKeyEvent& event)
{
    // Tab and Backtab share one code, as do Return and Enter; a caller that must tell them apart
    // has to ask the event's own key.
    static const QHash<int, int> named = {
        {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},      {Qt::Key_Backtab, VK_TAB},
        {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}};
    const int key = event.key();
    // Qt numbers these keys by their ASCII codes, so Key_A is already 65.
    if (IsLetter(key) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F5 gives 112 + 4 = 116.
        return VK_F1 + (key - Qt::Key_F1);
    }
    return named.value(key, VK_OTHER);
}

QString CharactersOf(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::AltModifier) || event.key() == Qt::Key_Delete) {
        return {};
    }
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+A gives character 1 and Ctrl+Z gives 26; Ctrl with a key that is not a letter types
        // nothing.
        return IsLetter(event.key()) ? QString(QChar(event.key() - Qt::Key_A + 1)) : QString();
    }
    return event.text();
}

TShiftState ShiftStateOf(const QInputEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    // A key event has no buttons to ask for, so the cast is made only for events that carry a
    // point.
    const Qt::MouseButtons buttons =
        event.isSinglePointEvent() ? static_cast<const QSinglePointEvent&>(event).buttons() : Qt::NoButton;
    return (keys.testFlag(Qt::ShiftModifier) ? ssShift : 0) | (keys.testFlag(Qt::AltModifier) ? ssAlt : 0) |
           (keys.testFlag(Qt::ControlModifier) ? ssCtrl : 0) | (buttons.testFlag(Qt::LeftButton) ? ssLeft : 0) |
           (buttons.testFlag(Qt::RightButton) ? ssRight : 0) |
           (event.type() == QEvent::MouseButtonDblClick ? ssDouble : 0);
}

TMouseButton MouseButtonOf(const QMouseEvent& event)
{
    // Whatever is neither left nor right counts as the middle button.
    return event.button() == Qt::LeftButton ? mbLeft : event.button() == Qt::RightButton ? mbRight : mbMiddle;
}

} // namespace qx
