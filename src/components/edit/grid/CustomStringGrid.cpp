/*
 * Ties the cells of a string grid to typed columns, which supply titles, widths, record fields,
 * input rules and display text. SetColumns stores the columns, clears FTitlesApplied and asks for
 * a repaint, before which BeforePaint writes titles and widths. Records go in through AddRow and
 * AddRowData and come out through GetRow and GetRows, matched by the columns' TextField. KeyPress
 * checks single keys with CellRules, while CheckCurrentCellText judges the finished cell and
 * reports a fault.
 */
#include "components/edit/grid/CustomStringGrid.h"

#include "components/edit/Msgpool.h"
#include "components/edit/grid/CellRules.h"
#include "components/edit/typed/CheckTextByType.h"
#include "host/SystemInfo.h"
#include "platform/system/Files.h"
#include "platform/ui/desktop/MessageBox.h"

#include <QPainter>

namespace qx {
namespace {

constexpr unsigned EDITING_OPTIONS = goEditing | goAlwaysShowEditor;
constexpr std::string_view KEY_SEPARATOR = "; ";
constexpr int TEXT_MARGIN = 2;

} // namespace

TCustomStringGrid::TCustomStringGrid(TComponent* owner) : TStringGrid(owner)
{
    SetReadOnly(false);
}

void TCustomStringGrid::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    SetOptions(readOnly ? Options() & ~EDITING_OPTIONS : Options() | EDITING_OPTIONS);
}

void TCustomStringGrid::SetColumns(const TQXGridColumns& columns)
{
    FColumns = columns;
    FTitlesApplied = false;
    Invalidate();
}

void TCustomStringGrid::SetTitle()
{
    // Without a fixed row there is no place for titles, and the flag stays false, so BeforePaint
    // tries again.
    if (FixedRows() > 0) {
        for (int col = 0; col < TypedColCount(); ++col) {
            SetCell(col, 0, ColumnAt(col)->CaptionText());
        }
        FTitlesApplied = true;
    }
}

void TCustomStringGrid::SetTitle(const QXStringVector& titles)
{
    if (FixedRows() > 0) {
        for (int col = 0; col < ColCount() && col < std::ssize(titles); ++col) {
            SetCell(col, 0, titles[col]);
        }
        // Keeps BeforePaint from writing the column captions over these titles; it then skips
        // SetWidth too.
        FTitlesApplied = true;
    }
}

void TCustomStringGrid::SetWidth()
{
    for (int col = 0; col < TypedColCount(); ++col) {
        SetColWidth(col, ColumnAt(col)->Width());
    }
}

void TCustomStringGrid::AddRowData(const QXProperty& record, int row, std::string_view keys)
{
    if (!HasRow(row)) {
        return;
    }
    for (int col = FixedCols(); col < TypedColCount(); ++col) {
        SetCell(col, row, record.ValueView(ColumnAt(col)->TextField()));
    }
    // The keys matter only for a grid without typed columns: "name; age" fills the first two cells
    // after the fixed ones, and a value of blanks becomes empty.
    if (FColumns.Count() == 0) {
        const QXStringVector keyList = StrSplit(keys, KEY_SEPARATOR);
        for (int index = 0; index < std::ssize(keyList) && FixedCols() + index < ColCount(); ++index) {
            const std::string_view value = record.ValueView(keyList[index]);
            SetCell(FixedCols() + index, row, TrimmedView(value).empty() ? std::string_view() : value);
        }
    }
}

void TCustomStringGrid::AddRow(const QXProperty& record, int row, std::string_view keys)
{
    if (row >= RowCount()) {
        // A row past the end becomes the next free one, taken before AddRow raises the count: with
        // 5 rows, 9 turns into 5.
        row = RowCount();
        AddRow();
    }
    AddRowData(record, row, keys);
}

int TCustomStringGrid::AddRow(const QXPropertyVector& records, int row, std::string_view keys)
{
    row = std::min(row, RowCount());
    for (const QXProperty& record : records) {
        AddRow(record, row++, keys);
    }
    return static_cast<int>(records.size());
}

void TCustomStringGrid::InsertRow()
{
    AddRow();
    MoveRow(RowCount() - 1, Row());
}

void TCustomStringGrid::InsertRow(int row)
{
    AddRow();
    if (row > 0 && HasRow(row)) {
        MoveRow(RowCount() - 1, row);
    }
}

void TCustomStringGrid::DelRow(int row)
{
    if (row > 0 && HasRow(row)) {
        RemoveRow(row);
    }
}

void TCustomStringGrid::RemoveRow(int row)
{
    // The row is emptied and moved to the end, where lowering the count drops it. The last data
    // row is kept, but empty: with 1 fixed row and 2 in all, 2 - 1 is not above 1.
    ClearRow(row);
    MoveRow(row, RowCount() - 1);
    if (RowCount() - FixedRows() > 1) {
        SetRowCount(RowCount() - 1);
    }
}

bool TCustomStringGrid::CheckRowEmpty(int row) const
{
    // Row 0 and missing rows never enter the loop and so count as empty.
    for (int col = 0; row > 0 && HasRow(row) && col < ColCount(); ++col) {
        if (!TrimmedInput(Cells(col, row)).empty()) {
            return false;
        }
    }
    return true;
}

void TCustomStringGrid::GetRow(QXProperty& record, int row) const
{
    // Runs over the typed columns, even those beyond the grid's last one, so a record gets the
    // same fields from any row, empty where there is no cell.
    for (int col = FixedCols(); col < FColumns.Count(); ++col) {
        record.SetValue(ColumnAt(col)->TextField(), HasRow(row) && col < ColCount() ? Cells(col, row) : "");
    }
}

void TCustomStringGrid::GetRows(QXPropertyVector& records, int firstRow) const
{
    for (int row = std::max(firstRow, 0); FColumns.Count() > 0 && row < RowCount(); ++row) {
        GetRow(records.emplace_back(), row);
    }
}

QXString TCustomStringGrid::ToText(bool trailingTabs) const
{
    QXString text;
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            text += Cells(col, row);
            // Cells a and b give a, tab, b; the file has one more tab after b, the clipboard has
            // not.
            text += trailingTabs || col + 1 < ColCount() ? "\t" : "";
        }
        text += LINE_BREAK;
    }
    return text;
}

bool TCustomStringGrid::ToFile(std::string_view path) const
{
    return WriteFile(path, ToText(true));
}

void TCustomStringGrid::GridCopyToClipboard() const
{
    CopyToClipboard(ToText(false));
}

bool TCustomStringGrid::CheckCurrentCellText()
{
    // Must outlive text, which is a view into it.
    const std::string cell = Cells(Col(), Row());
    const std::string_view text = TrimmedInput(cell);
    const TQXGridColumn* column = ColumnAt(Col());
    const QXString fault = column != nullptr && !text.empty() ? FaultOf(text, *column) : QXString();
    if (!fault.empty()) {
        MessageBox(fault, "", MB_OK | MB_ICONERROR);
    }
    return fault.empty();
}

QXString TCustomStringGrid::FaultOf(std::string_view text, const TQXGridColumn& column) const
{
    // Length comes first, then characters, then type, and the first fault is the one reported, so
    // CheckTextByType sees only texts that passed the other two.
    if (const int shortest = column.TextFormat.MinLength(); std::ssize(text) < shortest) {
        return PooledString("VZCOM33", FLanguage) + IntToString(shortest);
    }
    if (!CellRules(column).CheckAllType(text)) {
        return PooledString("VZCOM34", FLanguage);
    }
    const QXString code = CheckTextByType(text, column.TextType());
    return code.empty() ? code : CodedMessage(code, FLanguage);
}

void TCustomStringGrid::KeyPress(std::string& character)
{
    if (character == "\r") {
        GoToNextCell();
    } else if (const TQXGridColumn* column = ColumnAt(Col()); column != nullptr && IsEditable()) {
        const EditedText editor{Cells(Col(), Row()), EditorSelStart(), EditorSelLength()};
        // The cast keeps bytes above 127 from turning negative, as AcceptsKey takes 0 to 255.
        if (!CellRules(*column).AcceptsKey(static_cast<unsigned char>(character.front()), editor)) {
            character.clear();
        }
    }
    TStringGrid::KeyPress(character);
}

void TCustomStringGrid::GoToNextCell()
{
    if (Col() + 1 < ColCount()) {
        MoveCursor(Col() + 1, Row());
    } else if (CheckRowEmpty()) {
        // A row left empty gets no successor; the cursor goes back to its first cell.
        MoveCursor(FixedCols(), Row());
    } else {
        if (IsEditable() && FAutoAddRow) {
            AddRow();
        }
        if (HasRow(Row() + 1)) {
            MoveCursor(FixedCols(), Row() + 1);
        }
    }
}

// Widths that the user has dragged must survive the next SetWidth.
void TCustomStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TStringGrid::MouseUp(button, shift, x, y);
    for (int col = 0; col < TypedColCount(); ++col) {
        FColumns.GetItem(col)->SetWidth(ColWidth(col));
    }
}

void TCustomStringGrid::BeforePaint()
{
    if (!FTitlesApplied) {
        SetTitle();
        SetWidth();
    }
}

TColor TCustomStringGrid::BackgroundOf(int col, int row, bool selected) const
{
    if (selected) {
        return FSelectedCellColor;
    }
    if (row < FixedRows() || col < FixedCols()) {
        return clBtnFace;
    }
    // The first data row has the index FixedRows, so the sum is twice that number and the row gets
    // FEvenRowColor whatever the count of fixed rows.
    return (row + FixedRows()) % 2 == 0 ? FEvenRowColor : FOddRowColor;
}

void TCustomStringGrid::DrawCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected)
{
    canvas.fillRect(rect, ToQColor(BackgroundOf(col, row, selected)));
    canvas.setPen(ToQColor(selected ? clBlack : Font().Color));
    DrawCellWithCanvas(col, row, canvas, rect);
    // Fired last, so a handler draws on top of the finished cell.
    Fire(OnDrawCell, canvas, col, row, rect, selected);
}

void TCustomStringGrid::DrawCellWithCanvas(int col, int row, QPainter& canvas, const QRect& rect) const
{
    TText text = CellText(col, row);
    TAlignment alignment = row < FixedRows() ? taCenter : taLeftJustify;
    // Only the drawn text is converted; the cell keeps what was stored. Titles are drawn as they
    // are, centred.
    if (const TQXGridColumn* column = ColumnAt(col); column != nullptr && row >= FixedRows()) {
        text = column->DisplayText(text.Bytes());
        alignment = column->Alignment;
    }
    canvas.drawText(rect.adjusted(TEXT_MARGIN, 0, -TEXT_MARGIN, 0),
                    static_cast<int>(ToQtAlignment(alignment) | Qt::AlignVCenter) | Qt::TextSingleLine, text.Unicode());
}

} // namespace qx
