/*
 * Draws a long text from TextLines and lets the user scroll, select and copy whole lines. LinePage
 * hands Qt's paint and resize events to the control, and Paint lays out just the rows in view. The
 * vertical bar counts lines, so its value is the top line, while the horizontal one counts pixels.
 * A change of the lines comes back through OnChange to TextChanged, which drops the selection and
 * refits the bars. Keys and dragging meet in MoveCaret; FAnchor and FCaret bound the selection,
 * and an FAnchor of -1 means none.
 */
#include "platform/ui/controls/TextView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

#include <cmath>

namespace qx {
namespace {

constexpr int MARGIN = 4;       // between the frame and the text
constexpr qreal TAB_STOP = 80;  // in pixels, where the memo that showed these texts before had its stops
constexpr int ACROSS_STEP = 20; // in pixels, for the arrows
constexpr int DRAG_SCROLL_MS = 50;

// One line of text laid out on its own, as it is drawn.
class LaidOutLine {
public:
    LaidOutLine(const QString& text, const QFont& font) : FLayout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTabStopDistance(TAB_STOP);
        FLayout.setTextOption(option);
        FLayout.beginLayout();
        // Qt makes lines only between beginLayout and endLayout. The QTextLine refers to data of
        // FLayout, so the two must live together.
        FLine = FLayout.createLine();
        FLayout.endLayout();
    }

    int Width() const { return static_cast<int>(std::ceil(FLine.naturalTextWidth())); }
    qreal Ascent() const { return FLine.ascent(); }
    qreal Descent() const { return FLine.descent(); }
    void Draw(QPainter& canvas, QPointF position) const { FLayout.draw(&canvas, position); }

private:
    QTextLayout FLayout;
    QTextLine FLine;
};

} // namespace

// It leaves what it shows to the control.
class LinePage : public QAbstractScrollArea {
public:
    explicit LinePage(TCustomTextView& view) : FView(view)
    {
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setCursor(Qt::IBeamCursor);
        verticalScrollBar()->setSingleStep(1);
        horizontalScrollBar()->setSingleStep(ACROSS_STEP);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(viewport());
        FView.HandleDrawEvent([&] { FView.Paint(canvas); });
    }

    void resizeEvent(QResizeEvent*) override
    {
        FView.HandleEvent([this] { FView.FitScrollBars(); });
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    TCustomTextView& FView;
};

TCustomTextView::TCustomTextView(TComponent* owner) : TWinControl(owner), FPage(Wrap<LinePage>(*this))
{
    MakeFocusable();
    SetColor(clWindow);
    FLines.OnChange = [this] { TextChanged(); };
    FDragTimer.setInterval(DRAG_SCROLL_MS);
    Connect(&FDragTimer, &QTimer::timeout, [this] { DragOn(); });
    SetScrollBars(ssNone);
    MeasureFont();
    TControl::SetBounds(0, 0, 185, 89);
}

// The lines are joined anew, since two texts that were added one after the other need no break between them.
std::string TCustomTextView::Joined(int first, int last, std::string_view lineBreak, bool closed) const
{
    // Counts a break for every line, which is enough whether or not the last is closed, so
    // appending needs no second allocation. Without lines, last is -1 and the result is empty.
    std::size_t size = 0;
    for (int line = first; line <= last; ++line) {
        size += FLines.Line(line).size() + lineBreak.size();
    }
    std::string text;
    text.reserve(size);
    for (int line = first; line <= last; ++line) {
        text.append(FLines.Line(line));
        if (closed || line < last) {
            text.append(lineBreak);
        }
    }
    return text;
}

TText TCustomTextView::ControlText() const
{
    return Joined(0, FLines.Count() - 1, "\r\n", true);
}

void TCustomTextView::SetControlText(const TText& text)
{
    std::string bytes = text.Bytes();
    // Clearing first lets the add find no lines and take the bytes over by a move. An empty text
    // is not added, as it would count as one empty line.
    FLines.Clear();
    if (!bytes.empty()) {
        FLines.Add(TText(std::move(bytes)));
    }
}

void TCustomTextView::TextChanged()
{
    TWinControl::TextChanged();
    // Line numbers from before may now mean other lines, so the selection goes. The inner max
    // keeps the upper bound at 0 without lines, as clamp must not get one below the lower.
    FAnchor = -1;
    FCaret = std::clamp(FCaret, 0, std::max(FLines.Count() - 1, 0));
    // The line of the most bytes is only a guess at the widest, which Paint corrects when it meets
    // a wider one.
    FTextWidth = WidthOf(FLines.LongestLine());
    FitScrollBars();
    Invalidate();
}

void TCustomTextView::SetScrollBars(TScrollStyle style)
{
    const bool always = style == ssVertical || style == ssBoth;
    FPage->setVerticalScrollBarPolicy(always ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    FPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TCustomTextView::TopLine() const
{
    return FPage->verticalScrollBar()->value();
}

void TCustomTextView::SetTopLine(int line)
{
    FPage->verticalScrollBar()->setValue(line);
}

int TCustomTextView::VisibleLineCount() const
{
    // A partly shown line is not counted: 89 pixels at 15 a line give 5. It is at least 1, so that
    // paging moves even in a very low control.
    return std::max(FPage->viewport()->height() / FLineHeight, 1);
}

void TCustomTextView::SelectAll()
{
    if (FLines.Count() > 0) {
        FAnchor = 0;
        // The view does not follow the caret here, so the user keeps his place in the text.
        FCaret = FLines.Count() - 1;
        Invalidate();
    }
}

QString TCustomTextView::SelText() const
{
    if (FAnchor < 0) {
        return {};
    }
    return ToQString(Joined(SelFirst(), SelLast(), "\n", false));
}

void TCustomTextView::CopyToClipboard() const
{
    if (FAnchor >= 0) {
        QApplication::clipboard()->setText(SelText());
    }
}

void TCustomTextView::FontChanged()
{
    TWinControl::FontChanged();
    MeasureFont();
    FTextWidth = WidthOf(FLines.LongestLine());
    FitScrollBars();
    Invalidate();
}

// Chinese characters may come from another font than the rest, whose ascent and descent are larger.
void TCustomTextView::MeasureFont()
{
    const QFont font = FPage->viewport()->font();
    const QFontMetrics metrics(font);
    const LaidOutLine sample(QStringLiteral("Xg中"), font);
    // Ascent and descent are each rounded up and compared apart: 12 and 3 from the metrics against
    // 13.2 and 3.6 from the sample give 14 + 4 = 18. The height is kept at 1 or more because lines
    // are counted by dividing by it.
    FAscent = std::max(metrics.ascent(), static_cast<int>(std::ceil(sample.Ascent())));
    const int descent = std::max(metrics.descent(), static_cast<int>(std::ceil(sample.Descent())));
    FLineHeight = std::max(FAscent + descent + std::max(metrics.leading(), 0), 1);
}

int TCustomTextView::WidthOf(int line) const
{
    return line < 0 ? 0 : LaidOutLine(ToQString(FLines.Line(line)), FPage->viewport()->font()).Width();
}

void TCustomTextView::FitScrollBars()
{
    const int visible = VisibleLineCount();
    QScrollBar& down = *FPage->verticalScrollBar();
    // The largest value puts the last line at the bottom: 100 lines with 5 visible give 0 to 95.
    down.setRange(0, std::max(FLines.Count() - visible, 0));
    down.setPageStep(visible);
    const int width = FPage->viewport()->width();
    QScrollBar& across = *FPage->horizontalScrollBar();
    // One margin on either side: a text 300 wide in a view of 185 gives 300 + 8 - 185 = 123.
    across.setRange(0, std::max(FTextWidth + 2 * MARGIN - width, 0));
    across.setPageStep(width);
}

void TCustomTextView::Invalidate()
{
    FPage->viewport()->update();
}

void TCustomTextView::Resized()
{
    TWinControl::Resized();
    FitScrollBars();
}

void TCustomTextView::DoEnter()
{
    // The caret line is framed only with the focus, so gaining or losing it needs a repaint.
    Invalidate();
    TWinControl::DoEnter();
}

void TCustomTextView::DoExit()
{
    Invalidate();
    TWinControl::DoExit();
}

// A line wider than all before it widens the horizontal bar once the drawing is done.
void TCustomTextView::Paint(QPainter& canvas)
{
    int widest = FTextWidth;
    const int height = FPage->viewport()->height();
    for (int line = TopLine(), top = 0; line < FLines.Count() && top < height; ++line, top += FLineHeight) {
        widest = std::max(widest, DrawLine(canvas, line, top));
    }
    if (widest > FTextWidth) {
        FTextWidth = widest;
        // A new range may show a bar and so resize the viewport, which should not happen amid its
        // painting. With FPage as the context, the call is dropped if the page is gone first.
        QTimer::singleShot(0, FPage, [this] { HandleEvent([this] { FitScrollBars(); }); });
    }
}

int TCustomTextView::DrawLine(QPainter& canvas, int line, int top)
{
    const QWidget& area = *FPage->viewport();
    const QPalette& colors = area.palette();
    const QRect row(0, top, area.width(), FLineHeight);
    const bool selected = FAnchor >= 0 && line >= SelFirst() && line <= SelLast();
    if (selected) {
        canvas.fillRect(row, colors.brush(QPalette::Highlight));
    }
    int width = 0;
    if (const std::string_view bytes = FLines.Line(line); !bytes.empty()) {
        const LaidOutLine text(ToQString(bytes), area.font());
        canvas.setPen(colors.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int left = MARGIN - FPage->horizontalScrollBar()->value();
        // All lines share one baseline offset, whatever fonts they need: with FAscent 14, a line
        // whose own ascent is 12 is drawn 2 pixels lower.
        text.Draw(canvas, QPointF(left, top + FAscent - text.Ascent()));
        width = text.Width();
    }
    if (line == FCaret && FPage->hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(&area);
        frame.rect = row;
        frame.backgroundColor = colors.color(selected ? QPalette::Highlight : QPalette::Base);
        area.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &canvas, &area);
    }
    return width;
}

void TCustomTextView::KeyDown(int& key, TShiftState shift)
{
    // The key goes by reference, so the switch sees what this call leaves in it. It is set to 0 at
    // the end once used here, and a key that returns earlier keeps its value.
    TWinControl::KeyDown(key, shift);
    const bool extend = (shift & ssShift) != 0;
    const bool control = (shift & ssCtrl) != 0;
    const int page = VisibleLineCount();
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        MoveCaret(FCaret + (key == VK_UP ? -1 : 1), extend);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        // Scrolling first keeps the caret at its height in the view: with 5 lines visible, top 10
        // and caret 12 become 15 and 17. MoveCaret alone would scroll only to 13.
        ScrollBy(key == VK_PRIOR ? -page : page);
        MoveCaret(FCaret + (key == VK_PRIOR ? -page : page), extend);
        break;
    case VK_HOME:
    case VK_END:
        if (control) {
            MoveCaret(key == VK_HOME ? 0 : FLines.Count() - 1, extend);
        } else {
            ScrollAcross(key == VK_HOME ? -FTextWidth : FTextWidth);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
        ScrollAcross(key == VK_LEFT ? -ACROSS_STEP : ACROSS_STEP);
        break;
    case 'A':
        if (!control) {
            return;
        }
        SelectAll();
        break;
    case 'C':
    case VK_INSERT:
        if (!control) {
            return;
        }
        CopyToClipboard();
        break;
    default:
        return;
    }
    key = 0;
}

void TCustomTextView::MoveCaret(int line, bool extend)
{
    if (FLines.Count() == 0) {
        return;
    }
    if (!extend) {
        FAnchor = -1;
    } else if (FAnchor < 0) {
        // Must come before the caret moves: from caret 4, Shift+Down gives anchor 4 and caret 5,
        // and both lines are selected.
        FAnchor = FCaret;
    }
    FCaret = std::clamp(line, 0, FLines.Count() - 1);
    MakeVisible(FCaret);
    Invalidate();
}

void TCustomTextView::ScrollBy(int lines)
{
    SetTopLine(TopLine() + lines);
}

void TCustomTextView::ScrollAcross(int pixels)
{
    QScrollBar& across = *FPage->horizontalScrollBar();
    across.setValue(across.value() + pixels);
}

void TCustomTextView::MakeVisible(int line)
{
    const int top = TopLine();
    if (line < top) {
        SetTopLine(line);
    } else if (const int visible = VisibleLineCount(); line >= top + visible) {
        SetTopLine(line - visible + 1);
    }
}

int TCustomTextView::LineAt(int y) const
{
    // Integer division would round -1 / 15 to 0 and take a point above the view for the top line.
    // The result may lie outside the text, and the callers clamp it.
    return TopLine() + static_cast<int>(std::floor(static_cast<double>(y) / FLineHeight));
}

void TCustomTextView::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && FLines.Count() > 0) {
        const int line = std::clamp(LineAt(y), 0, FLines.Count() - 1);
        if ((shift & ssShift) != 0) {
            MoveCaret(line, true);
        } else {
            // An anchor equal to the caret selects that one line, while MoveCaret without extend
            // would leave no selection.
            FAnchor = FCaret = line;
            Invalidate();
        }
        FDragging = true;
    }
    TWinControl::MouseDown(button, shift, x, y);
}

// Dragging beyond the view goes on scrolling, a line at a time, while the pointer stays there.
void TCustomTextView::MouseMove(TShiftState shift, int x, int y)
{
    TWinControl::MouseMove(shift, x, y);
    if (!FDragging) {
        return;
    }
    FDragDirection = y < 0 ? -1 : y >= FPage->viewport()->height() ? 1 : 0;
    MoveCaret(LineAt(y), true);
    if (FDragDirection == 0) {
        FDragTimer.stop();
    } else if (!FDragTimer.isActive()) {
        FDragTimer.start();
    }
}

void TCustomTextView::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        FDragging = false;
        FDragTimer.stop();
    }
    TWinControl::MouseUp(button, shift, x, y);
}

void TCustomTextView::DragOn()
{
    if (FDragging && FDragDirection != 0) {
        MoveCaret(FCaret + FDragDirection, true);
    }
}

} // namespace qx
