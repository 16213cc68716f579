// An editable table whose columns are typed: keys are filtered by the column, and the cursor cannot leave a cell whose
// text is wrong. Rows are read from and written to records. Indices count the fixed rows and columns too, and typed
// column i describes grid column i.
#pragma once

#include "components/edit/LanguageType.h"
#include "components/edit/grid/GridColumns.h"
#include "platform/ui/controls/StringGrid.h"
#include "types/QXPropertyVector.h"

namespace qx {

class TCustomStringGrid : public TStringGrid {
    Q_OBJECT
    QX_PUBLISH(qx::TColor, OddRowColor)
    QX_PUBLISH(qx::TColor, EvenRowColor)
    QX_PUBLISH(qx::TColor, SelectedCellColor)
    QX_PUBLISH(bool, ReadOnly)
    QX_PUBLISH(qx::TLanguageType, Language)
    Q_PROPERTY(bool AutoAddRow READ AutoAddRow WRITE SetAddRow)

public:
    explicit TCustomStringGrid(TComponent* owner);

    // The grid takes over captions and widths when it is first painted, and again after SetColumns, which copies.
    TQXGridColumns& Columns() { return FColumns; }
    void SetColumns(const TQXGridColumns& columns);

    // Fill the first row, if it is fixed: with the columns' captions, or with the given texts.
    void SetTitle();
    void SetTitle(const QXStringVector& titles);
    void SetTitle(std::string_view text, std::string_view separator) { SetTitle(StrSplit(text, separator)); }

    // Without an argument, gives the grid's columns the widths of the typed ones.
    void SetWidth();
    using TStringGrid::SetWidth;

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);

    // Whether Enter in the last cell of a filled row appends a row.
    bool AutoAddRow() const { return FAutoAddRow; }
    void SetAddRow(bool add) { FAutoAddRow = add; }

    TLanguageType Language() const { return FLanguage; }
    void SetLanguage(TLanguageType language) { FLanguage = language; }

    // The first row below the fixed ones counts as even.
    TColor OddRowColor() const { return FOddRowColor; }
    void SetOddRowColor(TColor color) { FOddRowColor = color; }
    TColor EvenRowColor() const { return FEvenRowColor; }
    void SetEvenRowColor(TColor color) { FEvenRowColor = color; }
    TColor SelectedCellColor() const { return FSelectedCellColor; }
    void SetSelectedCellColor(TColor color) { FSelectedCellColor = color; }

    // Fills a row by the columns' keys or, in a grid without typed columns, by the keys given as "A; B; C".
    void AddRowData(const QXProperty& record, int row, std::string_view keys);

    // A row that exists is overwritten; for one beyond the end a row is appended. These return the number of records.
    void AddRow() { SetRowCount(RowCount() + 1); }
    void AddRow(const QXProperty& record, std::string_view keys) { AddRow(record, RowCount(), keys); }
    void AddRow(const QXProperty& record, int row, std::string_view keys);
    int AddRow(const QXPropertyVector& records, std::string_view keys) { return AddRow(records, RowCount(), keys); }
    int AddRow(const QXPropertyVector& records, int row, std::string_view keys);

    // Puts an empty row before the cursor's, or before the given one. For row 0 or one outside the grid it appends.
    void InsertRow();
    void InsertRow(int row);

    // Despite its name this only fills the row.
    void InsertRow(const QXProperty& record, int row, std::string_view keys) { AddRowData(record, row, keys); }

    // The only row below the fixed ones is emptied instead. Row 0 and those outside the grid are left alone.
    void DelRow() { RemoveRow(Row()); }
    void DelRow(int row);

    // Row 0 and those outside the grid count as empty.
    bool CheckRowEmpty() const { return CheckRowEmpty(Row()); }
    bool CheckRowEmpty(int row) const;

    // These add to what they are given, by the columns' keys.
    void GetRow(QXProperty& record, int row) const;
    void GetRows(QXPropertyVector& records, int firstRow) const;

    // All cells as tab-separated lines. False when the file could not be written.
    bool ToFile(std::string_view path) const;
    void GridCopyToClipboard() const;

    // Shows what is wrong with the cursor's cell, if anything is. An empty cell passes.
    bool CheckCurrentCellText();

protected:
    bool SelectCell(int col, int row) override { return CheckCurrentCellText() && TStringGrid::SelectCell(col, row); }
    void BeforePaint() override;
    void DrawCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected) override;
    void KeyPress(std::string& character) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
    bool IsEditable() const { return !FReadOnly && (Options() & goEditing) != 0; }
    int TypedColCount() const { return std::min(ColCount(), FColumns.Count()); }
    const TQXGridColumn* ColumnAt(int col) const { return col < FColumns.Count() ? FColumns.GetItem(col) : nullptr; }

    void RemoveRow(int row);
    QXString ToText(bool trailingTabs) const;
    void GoToNextCell();
    QXString FaultOf(std::string_view text, const TQXGridColumn& column) const;
    TColor BackgroundOf(int col, int row, bool selected) const;
    void DrawCellWithCanvas(int col, int row, QPainter& canvas, const QRect& rect) const;

    TQXGridColumns FColumns;
    bool FReadOnly = false;
    bool FAutoAddRow = true;
    bool FTitlesApplied = false;
    TLanguageType FLanguage = ltGB;
    TColor FOddRowColor = 0xE7FFFF;
    TColor FEvenRowColor = 0xECE8CF;
    TColor FSelectedCellColor = clHighlight;
};

} // namespace qx
