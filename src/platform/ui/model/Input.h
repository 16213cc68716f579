// Keys and mouse buttons as event handlers see them.
#pragma once

#include <QKeyEvent>

#include <string>

namespace qx {

// Letters and digits are their upper-case ASCII codes.
enum VirtualKey {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_F1 = 112,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_OTHER = 255,
};

enum ShiftFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssDouble = 64 };
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

int VirtualKeyOf(const QKeyEvent& event);

// The characters that the key types, control characters included; empty for a key that types none.
QString CharactersOf(const QKeyEvent& event);

TShiftState ShiftStateOf(const QInputEvent& event);
TMouseButton MouseButtonOf(const QMouseEvent& event);

} // namespace qx
