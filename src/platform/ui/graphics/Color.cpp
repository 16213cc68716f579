/*
 * Turns a stored colour number into a QColor: a literal colour from its bytes, a system colour
 * from the application's palette at the time of the call.
 */
#include "platform/ui/graphics/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace qx {

QColor ToQColor(TColor color)
{
    if (color >= 0) {
        return {color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF};
    }
    static const QHash<TColor, QPalette::ColorRole> roles = {
        {clWindow, QPalette::Base},         {clWindowText, QPalette::WindowText},
        {clHighlight, QPalette::Highlight}, {clHighlightText, QPalette::HighlightedText},
        {clBtnShadow, QPalette::Dark},      {clInfoBk, QPalette::ToolTipBase}};
    // A system colour without an entry in the table, such as clBtnFace, takes the palette's Window
    // colour.
    return QGuiApplication::palette().color(roles.value(SystemColor(color & 0xFF), QPalette::Window));
}

} // namespace qx
