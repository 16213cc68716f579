/*
 * Draws each glyph from a small vector description. DrawingOf picks a colour, some open strokes
 * and at most one arc, all in coordinates of a 16 by 16 square, and DrawGlyph scales them to the
 * wanted size on a transparent image.
 */
#include "platform/ui/graphics/Glyphs.h"

#include <QPainter>

namespace qx {
namespace {

constexpr double GRID = 16;

// These hold no alpha. QColor's constructor from a QRgb ignores it and makes the colour opaque.
constexpr QRgb GREEN = 0x2E7D32;
constexpr QRgb RED = 0xC62828;
constexpr QRgb BLUE = 0x1F5FA8;

struct Drawing {
    QRgb Color;
    QList<QPolygonF> Strokes;
    // Empty by default, which DrawGlyph takes as no arc.
    QRectF Circle;
    int CircleDegrees = 360;
};

Drawing DrawingOf(GlyphKind kind)
{
    const auto line = [](std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); };
    switch (kind) {
    case GlyphKind::Ok:
        return {GREEN, {line({{3, 8.5}, {6.5, 12}, {13, 4}})}};
    case GlyphKind::Cancel:
        return {RED, {line({{4, 4}, {12, 12}}), line({{12, 4}, {4, 12}})}};
    case GlyphKind::DropDown:
        return {BLUE, {line({{4, 6}, {8, 10}, {12, 6}})}};
    case GlyphKind::Up:
        return {BLUE, {line({{4, 10}, {8, 6}, {12, 10}})}};
    case GlyphKind::Right:
        return {BLUE, {line({{6, 4}, {10, 8}, {6, 12}})}};
    case GlyphKind::Calendar:
        return {BLUE,
                {line({{2, 4}, {14, 4}, {14, 14}, {2, 14}, {2, 4}}), line({{2, 7}, {14, 7}}), line({{5, 2}, {5, 4}}),
                 line({{11, 2}, {11, 4}}), line({{5, 10.5}, {7, 10.5}})}};
    case GlyphKind::Search:
        // The circle's centre is (6.5, 6.5) and its radius 4.5, so the handle starts just outside
        // its lower right edge.
        return {BLUE, {line({{10, 10}, {14, 14}})}, {2, 2, 9, 9}};
    case GlyphKind::Upload:
        return {BLUE,
                {line({{8, 11}, {8, 2}}), line({{4.5, 5.5}, {8, 2}, {11.5, 5.5}}),
                 line({{2, 11}, {2, 14}, {14, 14}, {14, 11}})}};
    case GlyphKind::Refresh:
        // The arc runs anticlockwise from 30 to 340 degrees. That leaves a gap of 50 degrees on
        // the right, with the arrowhead's corner at the gap's upper end.
        return {BLUE, {line({{13, 2}, {13, 5.5}, {9.5, 5.5}})}, {2.5, 2.5, 11, 11}, 310};
    case GlyphKind::Edit:
        return {BLUE, {line({{2, 14}, {3, 10}, {11, 2}, {14, 5}, {6, 13}, {2, 14}})}};
    case GlyphKind::Document:
        break;
    }
    return {BLUE,
            {line({{3, 2}, {13, 2}, {13, 14}, {3, 14}, {3, 2}}), line({{6, 6}, {10, 6}}), line({{6, 10}, {10, 10}})}};
}

} // namespace

TBitmap DrawGlyph(GlyphKind kind, int size)
{
    constexpr int SIXTEENTHS = 16;
    constexpr int ARC_START_DEGREES = 30;
    const Drawing drawing = DrawingOf(kind);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so they must be cleared before anything is drawn.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the pen as well: at size 32 its width of 1.6 comes out as 3.2 pixels.
    painter.scale(size / GRID, size / GRID);
    painter.setPen(QPen(QColor(drawing.Color), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& stroke : drawing.Strokes) {
        painter.drawPolyline(stroke);
    }
    if (!drawing.Circle.isEmpty()) {
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock.
        painter.drawArc(drawing.Circle, ARC_START_DEGREES * SIXTEENTHS, drawing.CircleDegrees * SIXTEENTHS);
    }
    // The return value is made before the painter's destructor runs, so the painter has to let go
    // of the image here.
    painter.end();
    return image;
}

} // namespace qx
