/*
 * Converts a TFont to the QFont that draws it, its height to and from points, and measures text
 * through that same QFont.
 */
#include "platform/ui/graphics/Font.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace qx {
namespace {

constexpr double PIXELS_PER_POINT = 96.0 / 72;

} // namespace

int TFont::Size() const
{
    return qRound(-Height / PIXELS_PER_POINT);
}

void TFont::SetSize(int points)
{
    // 9 points give -12. 10 points are 13.33 pixels and give -13, which Size still reads back as
    // 10.
    Height = -qRound(points * PIXELS_PER_POINT);
}

QFont ToQFont(const TFont& font)
{
    QFont converted(QFontDatabase::hasFamily(font.Name) ? font.Name : QStringLiteral("WenQuanYi Micro Hei"));
    // Qt rejects a pixel size below 1, so a Height of 0 becomes 1.
    converted.setPixelSize(std::max(std::abs(font.Height), 1));
    converted.setBold(font.Bold);
    converted.setItalic(font.Italic);
    converted.setUnderline(font.Underline);
    return converted;
}

int TextWidth(const TFont& font, const QString& text)
{
    return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
}

int TextHeight(const TFont& font)
{
    return QFontMetrics(ToQFont(font)).height();
}

} // namespace qx
