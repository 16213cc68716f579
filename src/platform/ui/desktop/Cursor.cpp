/*
 * Counts the live HourGlass objects over all threads and has the UI thread match Qt's override
 * cursor to the count.
 */
#include "platform/ui/desktop/Cursor.h"

#include "platform/ui/desktop/UiThread.h"

#include <QCursor>
#include <QGuiApplication>

#include <atomic>

namespace qx {
namespace {

std::atomic<int> waits = 0;

void ShowCurrentCursor()
{
    // Removed before it is set, so Qt's stack of override cursors holds at most one from here.
    QGuiApplication::restoreOverrideCursor();
    if (ScreenCursor() == crHourGlass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void CursorChanged()
{
    if (IsUiThread()) {
        ShowCurrentCursor();
    } else {
        PostToUiThread(ShowCurrentCursor);
    }
}

} // namespace

TCursor ScreenCursor()
{
    return waits > 0 ? crHourGlass : crDefault;
}

HourGlass::HourGlass()
{
    ++waits;
    CursorChanged();
}

HourGlass::~HourGlass()
{
    --waits;
    CursorChanged();
}

} // namespace qx
