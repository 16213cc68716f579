// What is on the screen. The cursor is in desktop/Cursor.h.
#pragma once

#include "platform/ui/model/Form.h"

#include <QApplication>
#include <QScreen>

namespace qx {

inline TForm* ActiveForm()
{
    return qobject_cast<TForm*>(QApplication::activeWindow());
}

inline TWinControl* ScreenActiveControl()
{
    return ActiveForm() != nullptr ? ActiveForm()->ActiveControl() : nullptr;
}

inline QSize ScreenSize()
{
    return QApplication::primaryScreen()->size();
}

} // namespace qx
