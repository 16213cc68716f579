#include "platform/ui/desktop/Cursor.h"

#include "platform/ui/desktop/UiThread.h"

#include <QCursor>
#include <QGuiApplication>

#include <atomic>

namespace qx {
namespace {

std::atomic<TCursor> screenCursor = crDefault;

void ShowCurrentCursor()
{
    QGuiApplication::restoreOverrideCursor();
    if (screenCursor == crHourGlass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

} // namespace

TCursor ScreenCursor()
{
    return screenCursor;
}

void SetScreenCursor(TCursor cursor)
{
    screenCursor = cursor;
    if (IsUiThread()) {
        ShowCurrentCursor();
    } else {
        PostToUiThread(ShowCurrentCursor);
    }
}

} // namespace qx
