/*
 * Keeps the whole caption for Caption and the hint, and hands the base label either that caption
 * or, without AutoSize, a copy broken into lines and cut with an ellipsis.
 */
#include "components/edit/TQXLabel.h"

namespace qx {

void TQXLabel::SetControlText(const TText& text)
{
    FCaption = text;
    SetHint(text);
    TCustomLabel::SetControlText(AutoSize() ? text : TText(Fitted(text.Unicode())));
}

QString TQXLabel::Fitted(const QString& caption) const
{
    const QString lineBreak = QStringLiteral("\r\n");
    const QString ellipsis = QStringLiteral("...");
    int freeLines = Height() / TextHeight(Font());
    QString finished;
    QString line;
    for (const QChar character : caption) {
        // With a height of 30 and a text height of 12 there are two free lines; the break that
        // uses up the second one ends the text.
        if (freeLines > 0 && TextWidth(Font(), line + character) > Width()) {
            finished += std::exchange(line, {}) + lineBreak;
            --freeLines;
        }
        if (freeLines == 0) {
            // Takes off the last break and the three characters before it, which make room for the
            // ellipsis.
            finished.chop(lineBreak.size() + ellipsis.size());
            return finished + ellipsis;
        }
        line += character;
    }
    return finished + line;
}

} // namespace qx
