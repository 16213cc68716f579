/*
 * Reads and writes the clipboard on the UI thread and blocks until that is done, so the lambdas
 * can refer to the caller's text.
 */
#include "platform/ui/desktop/Clipboard.h"

#include "platform/system/QtText.h"
#include "platform/ui/desktop/UiThread.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qx {

std::string ClipboardText()
{
    std::string text;
    RunOnUiThread([&text] { text = FromQString(QGuiApplication::clipboard()->text()); });
    return text;
}

void SetClipboardText(std::string_view text)
{
    RunOnUiThread([text] { QGuiApplication::clipboard()->setText(ToQString(text)); });
}

} // namespace qx
