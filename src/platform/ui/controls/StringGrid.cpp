/*
 * Keeps a table of texts and draws the part of it that the scroll bars bring into view, with one
 * line edit serving as editor for the cursor's cell. Two GridAxis objects hold counts, sizes and
 * the first scrolled index, and their bands serve painting, hit testing and the editor's place
 * alike. Changes of shape go through ShapeChanged, which brings cells, cursor and editor into line
 * before LayOut fits the scroll bars. Edits flow from the line edit through StoreEdit into FCells,
 * and LoadEditor carries texts the other way.
 */
#include "platform/ui/controls/StringGrid.h"

#include "platform/system/Ascii.h"
#include "platform/ui/model/Strings.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

namespace qx {
namespace {

constexpr int DEFAULT_COUNT = 5;
constexpr int DEFAULT_COL_WIDTH = 64;
constexpr int DEFAULT_ROW_HEIGHT = 24;
constexpr int EDGE_GRIP = 3; // how near to a line the pointer must be to drag it

// Returns a copy of the band, as the vector it was found in ends with the call.
std::optional<GridAxis::Band> FindBand(const GridAxis& axis, int extent,
                                       const std::function<bool(const GridAxis::Band&)>& wanted)
{
    const std::vector<GridAxis::Band> bands = axis.Bands(extent);
    const auto found = std::ranges::find_if(bands, wanted);
    return found != bands.end() ? std::optional(*found) : std::nullopt;
}

// -1 beyond the last.
int IndexAt(const GridAxis& axis, int position)
{
    // The comparison includes the end, so the line behind a cell belongs to that cell: with a
    // start of 0 and a size of 64, positions up to 64 hit it.
    const auto band =
        FindBand(axis, position + 1, [&](const auto& each) { return position <= each.Start + each.Size; });
    return band ? band->Index : -1;
}

void FitScrollBar(QScrollBar& bar, const GridAxis& axis, int extent)
{
    // A bar's value counts from the first cell that scrolls, so 0 stands for the index Fixed().
    // With 20 rows, 1 fixed and a last first row of 15, the range is 0 to 14 and the page step 5.
    const int last = axis.FirstToShow(axis.Count() - 1, extent);
    bar.setRange(0, last - axis.Fixed());
    bar.setPageStep(axis.Count() - last);
}

void ScrollTo(QScrollBar& bar, const GridAxis& axis, int index, int extent)
{
    // Scrolls no further than needed. With First() at 3, a cell 10 that needs 6 as the first gives
    // 6, a cell 2 gives 2, and a cell already in view leaves 3.
    bar.setValue(std::clamp(axis.First(), axis.FirstToShow(index, extent), index) - axis.Fixed());
}

} // namespace

// The editor takes the keys at all times, so that an input method can start a text. Closed, it lies out of sight.
class GridWidget : public QAbstractScrollArea {
public:
    // Runs while the grid's own members are still being built, so it may store the reference but
    // not use the grid. The editor is a child of the viewport, which lets cell rectangles serve as
    // its geometry.
    explicit GridWidget(TStringGrid& grid) : FGrid(grid)
    {
        auto* editor = new QLineEdit(viewport());
        editor->setFrame(false);
        setFocusProxy(editor);
        viewport()->setMouseTracking(true);
        viewport()->setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(viewport());
        FGrid.HandleDrawEvent([&] { FGrid.Paint(canvas); });
    }

    void resizeEvent(QResizeEvent*) override { LayOut(); }
    // No pixels are shifted: the new values of the bars are read and the whole viewport is
    // repainted.
    void scrollContentsBy(int, int) override { LayOut(); }

private:
    void LayOut()
    {
        FGrid.HandleEvent([this] { FGrid.LayOut(); });
    }

    TStringGrid& FGrid;
};

// FEditor is looked up inside FArea, so FArea must stay declared before it.
TStringGrid::TStringGrid(TComponent* owner)
    : TWinControl(owner), FCols(DEFAULT_COL_WIDTH), FRows(DEFAULT_ROW_HEIGHT), FArea(Wrap<GridWidget>(*this)),
      FEditor(FArea->findChild<QLineEdit*>())
{
    MakeFocusable();
    SetColor(clWindow);
    for (GridAxis* axis : {&FCols, &FRows}) {
        axis->SetCount(DEFAULT_COUNT);
        axis->SetFixed(1);
    }
    // Matches the default options, which lack goEditing.
    FEditor->setReadOnly(true);
    // Creates the cells. LoadEditor reads the cursor's cell, so nothing may call it before this.
    ShapeChanged();
    TControl::SetBounds(0, 0, 320, 120);
    // QLineEdit does not emit textEdited for setText, so a text loaded from a cell is not stored
    // back as an edit.
    Connect(FEditor, &QLineEdit::textEdited, [this] { StoreEdit(); });
}

void TStringGrid::SetColCount(int count)
{
    FCols.SetCount(count);
    ShapeChanged();
}

void TStringGrid::SetRowCount(int count)
{
    FRows.SetCount(count);
    ShapeChanged();
}

void TStringGrid::SetFixedCols(int count)
{
    FCols.SetFixed(count);
    // Puts the cursor on the first column that scrolls, without asking SelectCell; ShapeChanged
    // then clamps it.
    FCol = count;
    ShapeChanged();
}

void TStringGrid::SetFixedRows(int count)
{
    FRows.SetFixed(count);
    FRow = count;
    ShapeChanged();
}

void TStringGrid::SetColWidth(int col, int width)
{
    // LayOut ends in a repaint. Without this test a BeforePaint that sets the widths would ask for
    // another paint during each one.
    if (width != ColWidth(col)) {
        FCols.SetSize(col, width);
        LayOut();
    }
}

void TStringGrid::ShapeChanged()
{
    // Existing rows get the new width first, because the resize below gives it only to the rows it
    // adds. The cursor is clamped before LoadEditor uses it as an index.
    if (!FCells.empty() && std::ssize(FCells.front()) != ColCount()) {
        std::ranges::for_each(FCells, [this](std::vector<TText>& row) { row.resize(ColCount()); });
    }
    FCells.resize(RowCount(), std::vector<TText>(ColCount()));
    FCol = FCols.Clamp(FCol);
    FRow = FRows.Clamp(FRow);
    LoadEditor();
    LayOut();
}

TText TStringGrid::CellText(int col, int row) const
{
    CheckIndex(col, ColCount());
    CheckIndex(row, RowCount());
    return FCells[row][col];
}

void TStringGrid::SetCell(int col, int row, const TText& text)
{
    CheckIndex(col, ColCount());
    CheckIndex(row, RowCount());
    FCells[row][col] = text;
    if (col == FCol && row == FRow) {
        LoadEditor();
    }
    Invalidate();
}

void TStringGrid::MoveRow(int from, int to)
{
    CheckIndex(from, RowCount());
    CheckIndex(to, RowCount());
    // Rotates just the rows between the two places. Moving 1 to 3 turns B C D into C D B, and
    // moving 3 to 1 turns it into D B C. The cursor keeps its index and may now stand on another
    // text, so the editor is loaded again.
    const auto first = FCells.begin() + std::min(from, to);
    const auto end = FCells.begin() + std::max(from, to) + 1;
    std::rotate(first, from < to ? first + 1 : end - 1, end);
    LoadEditor();
    Invalidate();
}

void TStringGrid::ClearRow(int row)
{
    for (int col = 0; col < ColCount(); ++col) {
        SetCell(col, row, {});
    }
}

QRect TStringGrid::CellRect(int col, int row) const
{
    const QSize area = FArea->viewport()->size();
    // Bands are asked for the visible extent only, so a cell scrolled away is not found on one of
    // the axes.
    const auto across = FindBand(FCols, area.width(), [col](const auto& band) { return band.Index == col; });
    const auto down = FindBand(FRows, area.height(), [row](const auto& band) { return band.Index == row; });
    return across && down ? QRect(across->Start, down->Start, across->Size, down->Size) : QRect();
}

bool TStringGrid::SelectCell(int col, int row)
{
    // Stays true when no handler is set or the handler leaves it alone.
    bool canSelect = true;
    Fire(OnSelectCell, col, row, canSelect);
    return canSelect;
}

void TStringGrid::MoveCursor(int col, int row)
{
    // Clamping comes before the comparison, so a step against the border counts as no move and
    // does not ask SelectCell.
    const QPoint cell(FCols.Clamp(col), FRows.Clamp(row));
    if (cell != QPoint(FCol, FRow) && SelectCell(cell.x(), cell.y())) {
        // A handler may have changed the counts.
        FCol = FCols.Clamp(cell.x());
        FRow = FRows.Clamp(cell.y());
        FEditorOpened = false;
        LoadEditor();
        // LoadEditor leaves the selection alone when both cells hold the same text. Selecting here
        // makes the next typed character replace the text in that case too.
        FEditor->selectAll();
    }
    ScrollToCursor();
}

void TStringGrid::SetOptions(unsigned options)
{
    FOptions = options;
    FEditor->setReadOnly((options & goEditing) == 0);
    LayOut();
}

void TStringGrid::Invalidate()
{
    FArea->viewport()->update();
}

void TStringGrid::LayOut()
{
    // Fitting may pull a bar's value back into a smaller range, so the values are read only
    // afterwards. The editor is placed last, as its rectangle depends on the first indices set
    // here.
    FitScrollBar(*FArea->horizontalScrollBar(), FCols, FArea->viewport()->width());
    FitScrollBar(*FArea->verticalScrollBar(), FRows, FArea->viewport()->height());
    FCols.SetFirst(FixedCols() + FArea->horizontalScrollBar()->value());
    FRows.SetFirst(FixedRows() + FArea->verticalScrollBar()->value());
    PlaceEditor();
    Invalidate();
}

void TStringGrid::ScrollToCursor()
{
    ScrollTo(*FArea->horizontalScrollBar(), FCols, FCol, FArea->viewport()->width());
    ScrollTo(*FArea->verticalScrollBar(), FRows, FRow, FArea->viewport()->height());
    // A bar whose value stays the same reports no scrolling, yet the editor may have been opened
    // or moved to another cell.
    LayOut();
}

void TStringGrid::Paint(QPainter& canvas)
{
    BeforePaint();
    // Must follow BeforePaint, or the bands would have the old sizes.
    const std::vector<GridAxis::Band> cols = FCols.Bands(FArea->viewport()->width());
    for (const GridAxis::Band& row : FRows.Bands(FArea->viewport()->height())) {
        for (const GridAxis::Band& col : cols) {
            const QRect rect(col.Start, row.Start, col.Size, row.Size);
            const bool fixed = col.Index < FixedCols() || row.Index < FixedRows();
            // The fill reaches one line width beyond the cell to the right and below. DrawCell is
            // clipped to the cell itself, so that strip remains as the grid line.
            canvas.fillRect(rect.adjusted(0, 0, GridAxis::LINE_WIDTH, GridAxis::LINE_WIDTH),
                            ToQColor(fixed ? clBtnShadow : clSilver));
            canvas.save();
            canvas.setClipRect(rect);
            DrawCell(canvas, col.Index, row.Index, rect, col.Index == FCol && row.Index == FRow);
            canvas.restore();
        }
    }
}

bool TStringGrid::IsEditing() const
{
    return (FOptions & goEditing) != 0 && Focused() && (FEditorOpened || (FOptions & goAlwaysShowEditor) != 0);
}

void TStringGrid::PlaceEditor()
{
    const QRect cell = IsEditing() ? CellRect(FCol, FRow) : QRect();
    // A closed editor is moved out of the viewport instead of being hidden, since a hidden widget
    // cannot hold the focus and receive keys.
    FEditor->setGeometry(cell.isEmpty() ? QRect(-1, -1, 1, 1) : cell);
}

void TStringGrid::LoadEditor()
{
    // An equal text is left alone to keep caret and selection. If there are edits to undo it is
    // set all the same, as setText clears the history and undo must not bring back another cell's
    // text.
    if (const QString text = FCells[FRow][FCol].Unicode(); text != FEditor->text() || FEditor->isUndoAvailable()) {
        FEditor->setText(text);
        FEditor->selectAll();
    }
}

void TStringGrid::StoreEdit()
{
    // A copy of its own, so the handler below may change the cells while it still reads the text.
    const std::string text = FromQString(FEditor->text());
    FCells[FRow][FCol] = text;
    FEditorOpened = true;
    // Lays out again as well, which brings the editor just marked as opened into its cell.
    ScrollToCursor();
    Fire(OnSetEditText, FCol, FRow, text);
}

int TStringGrid::EditorSelStart() const
{
    return FEditor->hasSelectedText() ? FEditor->selectionStart() : FEditor->cursorPosition();
}

int TStringGrid::EditorSelLength() const
{
    return FEditor->selectionLength();
}

void TStringGrid::DoEnter()
{
    // With goAlwaysShowEditor the focus alone opens the editor.
    PlaceEditor();
    TWinControl::DoEnter();
}

void TStringGrid::DoExit()
{
    TWinControl::DoExit();
    FEditorOpened = false;
    PlaceEditor();
}

// The arrows leave an open editor only from the end of its text, or when all of it is selected.
std::optional<QPoint> TStringGrid::DestinationOf(int key, TShiftState shift) const
{
    // In an editor holding "abc" with the caret at 3, Right goes to the next column; at 1 it gives
    // no destination and the key is left to the text. An empty text counts as wholly selected.
    // With Shift the arrows stay in the editor to extend the selection.
    const bool whole = !IsEditing() || (EditorSelLength() == FEditor->text().size() && (shift & ssShift) == 0);
    const bool caretOnly = EditorSelLength() == 0 && (shift & ssShift) == 0;
    const bool control = (shift & ssCtrl) != 0;
    const int page = FArea->verticalScrollBar()->pageStep();
    const auto when = [](bool condition, QPoint cell) { return condition ? std::optional(cell) : std::nullopt; };
    switch (key) {
    case VK_UP:
        return QPoint(FCol, FRow - 1);
    case VK_DOWN:
        return QPoint(FCol, FRow + 1);
    case VK_PRIOR:
        // Destinations may lie outside the grid, like a negative row here or ColCount() for the
        // End key, because MoveCursor clamps them.
        return QPoint(FCol, FRow - page);
    case VK_NEXT:
        return QPoint(FCol, FRow + page);
    case VK_LEFT:
        return when(whole || (caretOnly && EditorSelStart() == 0), {FCol - 1, FRow});
    case VK_RIGHT:
        return when(whole || (caretOnly && EditorSelStart() == FEditor->text().size()), {FCol + 1, FRow});
    case VK_HOME:
        return when(control || !IsEditing(), {0, control ? 0 : FRow});
    case VK_END:
        return when(control || !IsEditing(), {ColCount(), control ? RowCount() : FRow});
    default:
        return std::nullopt;
    }
}

void TStringGrid::KeyDown(int& key, TShiftState shift)
{
    // Runs first and takes the key by reference, so the lines below act on what it leaves there.
    TWinControl::KeyDown(key, shift);
    if (const std::optional<QPoint> cell = DestinationOf(key, shift)) {
        key = 0;
        MoveCursor(cell->x(), cell->y());
    } else if (key == VK_F2) {
        FEditorOpened = true;
        // Drops the selection and puts the caret at the end, so typing appends to the text instead
        // of replacing it.
        FEditor->end(false);
        ScrollToCursor();
    }
}

bool TStringGrid::TypeChar(std::string_view character)
{
    // Return is reported as handled and other control characters are not. The character must not
    // be empty, as front() needs one.
    if (IsAsciiControl(character.front())) {
        return character == "\r";
    }
    if (!FEditor->isReadOnly()) {
        FEditor->insert(ToQString(character));
    }
    return true;
}

std::optional<GridAxis::Band> TStringGrid::ColumnEdgeAt(int x, int y) const
{
    if (const int row = IndexAt(FRows, y); (FOptions & goColSizing) == 0 || row < 0 || row >= FixedRows()) {
        return std::nullopt;
    }
    return FindBand(FCols, FArea->viewport()->width(), [&](const GridAxis::Band& band) {
        // A column that starts at 65 and is 64 wide is gripped from 126 to 132. If two edges are
        // that close, the left one wins.
        return band.Index >= FixedCols() && std::abs(band.Start + band.Size - x) <= EDGE_GRIP;
    });
}

void TStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        FDraggedColumn = ColumnEdgeAt(x, y);
        // A position beyond the last cell gives -1, which fails the test just as a fixed cell
        // does.
        if (const QPoint cell(IndexAt(FCols, x), IndexAt(FRows, y));
            cell.x() >= FixedCols() && cell.y() >= FixedRows()) {
            MoveCursor(cell.x(), cell.y());
        }
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TStringGrid::MouseMove(TShiftState, int x, int y)
{
    // The count may have shrunk during the drag. The width is measured from the start recorded at
    // the press, so moves do not add up: a start of 65 and a pointer at 165 give 100.
    if (FDraggedColumn && FDraggedColumn->Index < ColCount()) {
        SetColWidth(FDraggedColumn->Index, std::max(x - FDraggedColumn->Start, 2 * EDGE_GRIP));
    }
    MouseWidget()->setCursor(FDraggedColumn || ColumnEdgeAt(x, y) ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    FDraggedColumn.reset();
    TWinControl::MouseUp(button, shift, x, y);
}

} // namespace qx
