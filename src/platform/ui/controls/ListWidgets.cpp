/*
 * Two Qt item views draw and drive a TCustomListView: one paints rows and columns as a report, the
 * other shows icons. Both keep a reference to the list, ask it for items and for leave to draw,
 * and the report hands clicks and resizes back to it inside HandleEvent. The report lays its rows
 * on a grid of FRowHeight pixels, so painting, hit testing and scrolling share the same
 * arithmetic, with the vertical scroll bar counting rows. ShowColumns sets that height and copies
 * the list's column settings into the header, so it has to run again when those settings change.
 */
#include "platform/ui/controls/ListWidgets.h"

#include "platform/ui/controls/ListView.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>

namespace qx {
namespace {

constexpr int CELL_MARGIN = 4;
// The box covers pixels 5 to 18 of the first column (5 + 14 = 19), which leaves one pixel free
// before whatever starts at 20.
constexpr int CHECK_BOX_LEFT = 5;
constexpr int CHECK_BOX_RIGHT = 20;
constexpr int CHECK_BOX_SIZE = 14;
constexpr TColor GRID_COLOR = RGB(208, 208, 208);
constexpr int ICON_SPACING = 6;
constexpr QSize ICON_CELL(76, 76);

// A 14-pixel box in a 20-pixel row starts (20 - 14) / 2 = 3 pixels down.
QRect CentredVertically(const QRect& area, int left, QSize size)
{
    return {QPoint(left, area.top() + (area.height() - size.height()) / 2), size};
}

} // namespace

// Supplies sizes only; drawRow paints the cells without calling the delegate.
class ReportWidget::RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ReportWidget& view) : QStyledItemDelegate(&view), FView(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Text 50 pixels wide asks for 50 + 8 + 20 = 78 in the first column and 50 + 8 + 1 = 59 in
        // any other.
        const int margins = 2 * CELL_MARGIN + (index.column() == 0 ? CHECK_BOX_RIGHT : 1);
        return {option.fontMetrics.horizontalAdvance(index.data().toString()) + margins, FView.FRowHeight};
    }

private:
    ReportWidget& FView;
};

ReportWidget::ReportWidget(TCustomListView& list) : FList(list)
{
    setItemDelegate(new RowDelegate(*this));
    // Qt then measures one row and takes its height for all, which RowAt and RowRect depend on.
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    // Makes the scroll bar's value the number of the top row rather than a pixel offset; the row
    // arithmetic below needs that.
    setVerticalScrollMode(ScrollPerItem);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(1);

    // The second of two quick clicks arrives as a double click.
    for (const auto clicked : {&QHeaderView::sectionClicked, &QHeaderView::sectionDoubleClicked}) {
        connect(header(), clicked, this, [this](int column) {
            if (FList.ColumnClick() && column >= 0) {
                FList.HandleEvent([&] { FList.ColClick(FList.Columns()[column]); });
            }
        });
    }
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int /*before*/, int width) {
        FList.HandleEvent([&] {
            // Resizes that arrive while FShowingChanges is set are not written back to the
            // columns, nor are those of a section that has no column in the list.
            if (!FList.FShowingChanges && column < FList.Columns().Count()) {
                FList.Columns()[column]->SetWidth(width);
            }
        });
    });
}

void ReportWidget::ShowColumns()
{
    const int imageHeight = FList.SmallImages() != nullptr ? FList.SmallImages()->Size().height() + 1 : 0;
    // With a RowHeight of 17, a font 16 high and images 16 high, the row gets max(17, 18, 17) =
    // 18. The font's share keeps the result above zero, and other methods divide by it.
    FRowHeight = std::max({FList.RowHeight(), fontMetrics().height() + 2, imageHeight});
    setHeaderHidden(!FList.ShowColumnHeaders());
    header()->setSectionsClickable(FList.ColumnClick());
    // The header must not have more sections than the list has columns, since the index is used
    // for both.
    for (int index = 0; index < header()->count(); ++index) {
        const TListColumn& column = *FList.Columns()[index];
        header()->setSectionHidden(index, column.Width() == 0);
        header()->setSectionResizeMode(index, column.AutoSize() ? QHeaderView::Stretch : QHeaderView::Interactive);
        // A width of 0 stands for a hidden column, and the header itself sizes a stretched one, so
        // neither is given a width.
        if (column.Width() > 0 && !column.AutoSize()) {
            header()->resizeSection(index, column.Width());
        }
    }
}

// With row 10 at the top and rows 18 high, y = 40 gives 10 + 40 / 18 = 12. The result can lie past
// the last row, so the caller has to check it.
int ReportWidget::RowAt(int y) const
{
    return verticalScrollBar()->value() + y / FRowHeight;
}

// The inverse of RowAt, in viewport coordinates: with row 10 at the top and rows 18 high, row 12
// starts at y = 36. The left edge moves with sideways scrolling, and the width is that of all the
// columns.
QRect ReportWidget::RowRect(int row) const
{
    return {-header()->offset(), (row - verticalScrollBar()->value()) * FRowHeight, header()->length(), FRowHeight};
}

// Counts whole rows only: a viewport of 200 with 17 covered and rows of 18 holds 183 / 18 = 10.
// The minimum of 1 also keeps the bounds in scrollTo in order, as std::clamp requires.
int ReportWidget::RowsPerPage() const
{
    return std::max((viewport()->height() - FList.FCoveredHeight) / FRowHeight, 1);
}

// Unlike Qt's, this never scrolls sideways and keeps the row clear of what covers the bottom.
void ReportWidget::scrollTo(const QModelIndex& index, ScrollHint /*hint*/)
{
    if (index.isValid()) {
        // Moves no further than needed. With 10 rows to a page, row 25 allows a top row from 16 to
        // 25, so a top of 5 becomes 16, one of 30 becomes 25, and one of 20 stays. The scroll bar
        // itself cuts off a negative lower bound.
        verticalScrollBar()->setValue(
            std::clamp(verticalScrollBar()->value(), index.row() - RowsPerPage() + 1, index.row()));
    }
}

// Qt resets viewport margins here, so the covered height goes into the scroll range instead.
void ReportWidget::updateGeometries()
{
    QScrollBar* bar = verticalScrollBar();
    // Read before Qt recomputes the range, which can clip the value; it is put back once the final
    // range is set.
    const int top = bar->value();
    QTreeView::updateGeometries();
    if (const int rows = model() != nullptr ? model()->rowCount() : 0; rows > 0) {
        // 100 rows at 10 a page give a last top row of 90, which leaves the final row just above
        // the covered strip.
        bar->setRange(0, std::max(rows - RowsPerPage(), 0));
        bar->setPageStep(RowsPerPage());
        bar->setValue(top);
    }
}

bool ReportWidget::viewportEvent(QEvent* event)
{
    // Qt goes first, so a press has already had its effect on the selection when Press runs.
    const bool handled = QTreeView::viewportEvent(event);
    // The second of two quick clicks comes as a double click and has to count as a press too, or a
    // fast second click on a check box would be lost.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        FList.HandleEvent([&] { Press(static_cast<QMouseEvent&>(*event)); });
    } else if (event->type() == QEvent::Resize && FList.FReport == this) {
        FList.HandleEvent([this] { FList.ClientResized(); });
    } else if (event->type() == QEvent::ToolTip) {
        return ShowCutCell(static_cast<QHelpEvent&>(*event)) || handled;
    }
    return handled;
}

// A cell that is too narrow for its text shows the whole of it as its tip; any other cell leaves the tip to the list.
bool ReportWidget::ShowCutCell(const QHelpEvent& event)
{
    const int row = RowAt(event.pos().y());
    const int column = columnAt(event.pos().x());
    // The row is compared with the model's count first, because RowAt also answers for the empty
    // space below the last row.
    const TListItem* item = row < model()->rowCount({}) ? FList.Items().Find(row) : nullptr;
    if (item == nullptr || column < 0 || column >= FList.Columns().Count()) {
        return false;
    }
    const QRect cell(columnViewportPosition(column), RowRect(row).top(), columnWidth(column), FRowHeight);
    const QString text = CellText(*item, column);
    // TextArea is also what DrawCell draws into, so the check box and the image count against the
    // room here as well.
    if (fontMetrics().horizontalAdvance(text) <= TextArea(column, cell).width()) {
        return false;
    }
    // Given the cell's rectangle, Qt hides the tip as soon as the mouse leaves that cell.
    QToolTip::showText(event.globalPos(), text, viewport(), cell);
    return true;
}

// A press that hits no item clears the selection, whichever button it was; only the left button
// toggles a check box, and it does so on the press.
void ReportWidget::Press(const QMouseEvent& event)
{
    const QPoint position = event.position().toPoint();
    TListItem* item = FList.GetItemAt(position.x(), position.y());
    const bool onBox = position.x() >= CHECK_BOX_LEFT && position.x() + header()->offset() <= CHECK_BOX_RIGHT &&
                       columnAt(position.x()) == 0;
    if (item == nullptr) {
        FList.ClearSelection();
    } else if (FList.Checkboxes() && onBox && event.button() == Qt::LeftButton) {
        item->SetChecked(!item->Checked());
    }
}

void ReportWidget::keyPressEvent(QKeyEvent* event)
{
    // Qt's handler would put the current cell's text on the clipboard.
    if (event != QKeySequence::Copy) {
        QTreeView::keyPressEvent(event);
    }
}

// Scrolls first, so that the selection's handlers find the row where it will be. Getting the focus is a MoveNext.
QModelIndex ReportWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTreeView::moveCursor(action, modifiers);
    if (action != MoveNext) {
        scrollTo(target, EnsureVisible);
    }
    return target;
}

// Qt would take a single selection away when its row is clicked with Ctrl.
QItemSelectionModel::SelectionFlags ReportWidget::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const bool released = event != nullptr && event->type() == QEvent::MouseButtonRelease;
    if (selectionMode() == SingleSelection && !released) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return QTreeView::selectionCommand(index, event);
}

void ReportWidget::paintEvent(QPaintEvent* event)
{
    if (FList.CustomDraw()) {
        QTreeView::paintEvent(event);
        // Comes after the rows, whose cells fill their background and would cover the lines.
        DrawGridLines();
    }
}

void ReportWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TListItem* item = FList.Items().Find(index.row());
    // A refusal skips the whole row, focus frame included. The call has to precede DrawCell, which
    // takes its colours from the list's canvas.
    if (item == nullptr || !FList.CustomDrawItem(*item, *painter)) {
        return;
    }
    for (int column = 0; column < std::min(header()->count(), FList.Columns().Count()); ++column) {
        const QRect area(columnViewportPosition(column), option.rect.top(), columnWidth(column), FRowHeight);
        // Without RowSelect only the first column shows the selection, so from the second one on
        // the canvas goes back to the list's own colours.
        if (column == 1 && item->Selected() && !FList.RowSelect()) {
            FList.Canvas() = {FList.Font().Color, FList.Color(), painter};
        }
        // CustomDrawItem has already answered for column 0. Cells outside the viewport are not
        // offered to CustomDrawSubItem at all.
        if (area.intersects(viewport()->rect()) && (column == 0 || FList.CustomDrawSubItem(*item, column))) {
            DrawCell(*painter, *item, column, area);
        }
    }
    if ((FList.DrawStateOf(*item) & cdsFocused) != 0 && !item->Selected()) {
        painter->setPen(QPen(ToQColor(clBtnShadow), 1, Qt::DotLine));
        // An outline reaches one pixel beyond its rectangle: in a row 18 high the rectangle is 16
        // high and its lower edge falls on pixel 16, clear of the grid line on pixel 17.
        painter->drawRect(RowRect(index.row()).adjusted(0, 0, -2, -2));
    }
}

void ReportWidget::DrawCell(QPainter& painter, const TListItem& item, int column, QRect area) const
{
    // The fill must come first, as the box, the image and the text are painted over it.
    painter.fillRect(area, ToQColor(FList.Canvas().BrushColor));
    if (column == 0 && FList.Checkboxes()) {
        const QSize size(CHECK_BOX_SIZE, CHECK_BOX_SIZE);
        DrawCheckBox(painter, item.Checked(), CentredVertically(area, area.left() + CHECK_BOX_LEFT, size));
    }
    if (const TImageList* images = FList.SmallImages(); column == 0 && images != nullptr) {
        const QRect place = ImageArea(area, images->Size());
        painter.drawImage(place.topLeft(), images->Image(item.ImageIndex()));
    }
    const QRect text = TextArea(column, area);
    painter.setPen(isEnabled() ? ToQColor(FList.Canvas().FontColor) : palette().color(QPalette::Text));
    DrawText(painter, CellText(item, column), text, FList.Columns()[column]->Alignment());
}

// Puts the text on one line: "a\r\nb" becomes "a b", and a lone "\r" vanishes. Drawing and tips
// both use it, so they agree.
QString ReportWidget::CellText(const TListItem& item, int column)
{
    const std::string_view cell = item.Cell(column);
    QString text = ToQString(cell);
    if (cell.find_first_of("\r\n") != std::string_view::npos) {
        text.remove('\r').replace('\n', ' ');
    }
    return text;
}

QRect ReportWidget::ImageArea(const QRect& cell, QSize size) const
{
    const int left = cell.left() + (FList.Checkboxes() ? CHECK_BOX_RIGHT : 0);
    return CentredVertically(cell, left + CELL_MARGIN, size);
}

// Where a cell's text goes: after the check box and the image of a first column, within the margins.
QRect ReportWidget::TextArea(int column, QRect cell) const
{
    if (const TImageList* images = FList.SmallImages(); column == 0 && images != nullptr) {
        // With check boxes and a 16-pixel image in a cell at 0, the image covers 24 to 39, this
        // sets the left edge to 40, and the margin below starts the text at 44.
        cell.setLeft(ImageArea(cell, images->Size()).right() + 1);
    } else if (column == 0 && FList.Checkboxes()) {
        cell.setLeft(cell.left() + CHECK_BOX_RIGHT);
    }
    // A cell narrower than both margins ends up with no positive width, and DrawText then draws
    // nothing.
    return cell.adjusted(CELL_MARGIN, 0, -CELL_MARGIN, 0);
}

// The text is laid out once, to be measured and drawn. One too wide for the area ends at the last character that
// leaves room for an ellipsis, which follows it.
void ReportWidget::DrawText(QPainter& painter, const QString& text, const QRect& area, TAlignment alignment) const
{
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // or else it would shape the text again to draw it
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || area.width() <= 0) {
        return;
    }
    const qreal width = line.naturalTextWidth();
    const qreal top = area.top() + (area.height() - line.height()) / 2;
    if (width <= area.width()) {
        const qreal room = area.width() - width;
        // Text 60 wide in an area of 100 has 40 to spare: it is shifted by 40 for the right, 20
        // for the centre and 0 for the left.
        const qreal left = alignment == taRightJustify ? room : alignment == taCenter ? room / 2 : 0;
        layout.draw(&painter, {area.left() + left, top});
        return;
    }
    const QString ellipsis(QChar(0x2026));
    const qreal cut = std::max<qreal>(area.width() - painter.fontMetrics().horizontalAdvance(ellipsis), 0);
    // The nearest cursor position may lie beyond the cut. With characters ending at 10, 20 and 30
    // and a cut at 27, it is 3, and the loop steps back to 2.
    int position = line.xToCursor(cut);
    while (position > 0 && line.cursorToX(position) > cut) {
        --position;
    }
    const qreal end = line.cursorToX(position);
    painter.save();
    // The layout still holds the full text, so the clip hides what follows the cut; intersecting
    // respects a clip already set.
    painter.setClipRect(QRectF(area.left(), area.top(), end, area.height()), Qt::IntersectClip);
    layout.draw(&painter, {static_cast<qreal>(area.left()), top});
    painter.restore();
    // Drawn after the restore because it lies outside that clip. Text drawn at a point sits on its
    // baseline, hence the ascent.
    painter.drawText(QPointF(area.left() + end, top + line.ascent()), ellipsis);
}

void ReportWidget::DrawCheckBox(QPainter& painter, bool checked, const QRect& area) const
{
    QStyleOptionButton box;
    box.initFrom(this);
    box.rect = area;
    // Keeps only the enabled state, since initFrom also copies the focus and hover of the whole
    // view, which would show on each box.
    box.state = (box.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
}

void ReportWidget::DrawGridLines()
{
    if (!FList.GridLines()) {
        return;
    }
    // Qt allows painting on the viewport only during its paint event, so this may be called from
    // paintEvent alone.
    QPainter painter(viewport());
    painter.setPen(ToQColor(GRID_COLOR));
    // Rows of 18 give lines at 17, 35, 53 and so on, down through the empty space below the last
    // row.
    for (int y = FRowHeight - 1; y < viewport()->height(); y += FRowHeight) {
        painter.drawLine(0, y, viewport()->width(), y);
    }
    for (int column = 0; column < header()->count(); ++column) {
        if (!isColumnHidden(column)) {
            const int x = columnViewportPosition(column) + columnWidth(column) - 1;
            painter.drawLine(x, 0, x, viewport()->height());
        }
    }
}

class IconWidget::IconDelegate : public QStyledItemDelegate {
public:
    explicit IconDelegate(IconWidget& view) : QStyledItemDelegate(&view), FView(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The list is asked first; a refusal leaves the icon to whatever the list has drawn.
        if (FView.CustomDrawItem(index.row(), *painter)) {
            QStyledItemDelegate::paint(painter, option, index);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return ICON_CELL; }

private:
    IconWidget& FView;
};

IconWidget::IconWidget(TCustomListView& list) : FList(list)
{
    setItemDelegate(new IconDelegate(*this));
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setSpacing(ICON_SPACING);
    // Scroll values are then pixels, as verticalOffset and updateGeometries assume.
    setVerticalScrollMode(ScrollPerPixel);
}

// Moves the contents down by WorkAreaTop: unscrolled, with a top of 30, the offset is -30 and the
// icons start at y = 30.
int IconWidget::verticalOffset() const
{
    return QListView::verticalOffset() - FList.WorkAreaTop();
}

void IconWidget::updateGeometries()
{
    QListView::updateGeometries();
    // Has to match verticalOffset. Contents of 500 with a top of 30 in a viewport of 400 give a
    // maximum of 130, where the offset is 100 and the contents end exactly at 400.
    verticalScrollBar()->setMaximum(std::max(contentsSize().height() + FList.WorkAreaTop() - viewport()->height(), 0));
}

// A background that is custom-drawn stays where it is.
void IconWidget::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Qt has just shifted the old pixels, background included, so everything is painted again.
    viewport()->update();
}

void IconWidget::mousePressEvent(QMouseEvent* event)
{
    // In single selection Qt keeps the selected item when a press hits none.
    if (!indexAt(event->pos()).isValid()) {
        clearSelection();
    }
    QListView::mousePressEvent(event);
}

void IconWidget::paintEvent(QPaintEvent* event)
{
    if (FList.CustomDraw()) {
        QListView::paintEvent(event);
    }
}

bool IconWidget::CustomDrawItem(int row, QPainter& painter) const
{
    TListItem* item = FList.Items().Find(row);
    return item != nullptr && FList.CustomDrawItem(*item, painter);
}

} // namespace qx
