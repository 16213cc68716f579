/*
 * Turns the rows of a list into separated text, a workbook, a printed report or a single line. All
 * but RowLine start from VisibleColumns and RowsInState, so that columns without width and rows
 * outside the state drop out in the same way. Text and workbook cells pass through PlainText,
 * which turns shown numbers back into plain ones, while the report and RowLine pass the cells on
 * as they are shown. SaveTable chooses between workbook and text by the file's extension.
 */
#include "components/list/output/ListTable.h"

#include "host/files/FileAccess.h"
#include "host/output/ExcelWriteListTable.h"
#include "host/output/PrintListReport.h"

namespace qx {
namespace {

using ColumnList = std::vector<const TListColumn*>;

ColumnList VisibleColumns(const RecordRows& list)
{
    ColumnList visible;
    for (int index = 0; index < list.Columns().Count(); ++index) {
        if (list.Columns()[index]->Width() > 0) {
            visible.push_back(list.Columns()[index]);
        }
    }
    return visible;
}

// Cuts the columns at the first one whose cell the row lacks: of the visible columns 0, 2 and 3, a
// row with three cells keeps 0 and 2. The span points into columns, so that vector must outlive
// it.
std::span<const TListColumn* const> FilledBy(const TListItem& item, const ColumnList& columns)
{
    const auto isFilled = [&item](const TListColumn* column) { return column->Index() < item.CellCount(); };
    return {columns.begin(), std::ranges::find_if_not(columns, isFilled)};
}

QXStringVector PlainCells(const RecordRows& list, const TListItem& item, const ColumnList& columns)
{
    QXStringVector cells;
    for (const TListColumn* column : FilledBy(item, columns)) {
        cells.push_back(PlainText(item.Cell(column->Index()), list.KindOf(*column)));
    }
    return cells;
}

// Fields are quoted before they are joined, so that the separators between them stay outside the
// quotes.
QXString LineOf(QXStringVector cells, const TextLayout& layout)
{
    if (layout.Quoted) {
        std::ranges::transform(cells, cells.begin(), CsvQuoteField);
    }
    return cells.Join(layout.ColumnSeparator).append(layout.RowSeparator);
}

void SaveWorkbook(const RecordRows& list, TQXItemState state, std::string_view path)
{
    // Alignment() is handed to the workbook header as a bare number, so both sets of constants
    // must agree.
    static_assert(taRightJustify == QXExcelRowHeader::ALIGN_RIGHT && taCenter == QXExcelRowHeader::ALIGN_CENTRE);
    const ColumnList columns = VisibleColumns(list);
    std::vector<QXExcelRowHeader> headers;
    for (const TListColumn* column : columns) {
        // Only Amount gives 1 here; a WholeAmount or Rate column gives 0 like a text.
        headers.push_back({column->Caption(), column->Alignment(), list.KindOf(*column) == ColumnKind::Amount ? 1 : 0});
    }
    QXStringVector2D rows;
    for (const TListItem* item : RowsInState(list.Items(), state)) {
        rows.push_back(PlainCells(list, *item, columns));
    }
    ExcelWriteListTable(path, rows, headers, "");
}

// Such as "Form.Panel.List".
QXString PathOf(const TControl& control)
{
    return control.Parent() != nullptr ? PathOf(*control.Parent()) + "." + control.Name() : control.Name();
}

} // namespace

QXString TableText(const RecordRows& list, TQXItemState state, const TextLayout& layout)
{
    const ColumnList columns = VisibleColumns(list);
    QXString text;
    if (layout.Header) {
        QXStringVector captions;
        std::ranges::transform(columns, std::back_inserter(captions), &TListColumn::Caption);
        text = LineOf(std::move(captions), layout);
    }
    for (const TListItem* item : RowsInState(list.Items(), state)) {
        text += LineOf(PlainCells(list, *item, columns), layout);
    }
    return text;
}

bool SaveTable(const RecordRows& list, TQXItemState state, std::string_view path)
{
    if (const QXString extension = GetFileExt(path); extension == "XLS" || extension == "XLSX") {
        SaveWorkbook(list, state, path);
        return true;
    }
    // Not in text mode, which would double the carriage return of a line break within a cell.
    return WriteStringToFile(path, TableText(list, state, {",", LINE_BREAK, true, true}), "wb");
}

void PrintTable(const RecordRows& list, TQXItemState state, const std::function<QXString(int)>& keyOf,
                const QXString& foot)
{
    const ColumnList columns = VisibleColumns(list);
    QXString fields;
    for (const TListColumn* column : columns) {
        // Builds "key=caption" for each visible column. The rows below take their keys from the
        // same keyOf, which is what ties a value to its heading.
        fields.append(keyOf(column->Index())).append("=").append(column->Caption()).append(PROPERTY_SEPARATOR);
    }
    QXPropertyVector rows;
    for (const TListItem* item : RowsInState(list.Items(), state)) {
        // The entry is made before any cell is read, so a row without filled cells still counts as
        // a row of the report.
        QXProperty& row = rows.emplace_back();
        for (const TListColumn* column : FilledBy(*item, columns)) {
            row.SetValue(keyOf(column->Index()), item->Cell(column->Index()));
        }
    }
    PrintListReport(rows, fields, PathOf(list), "", foot);
}

QXString RowLine(const RecordRows& list, const TListItem& item)
{
    QXString line = item.Caption();
    // The caption stands for column 0, so the loop starts at 1. The smaller of the two counts
    // keeps it within both the columns and the row's cells.
    for (int column = 1; column < std::min(list.Columns().Count(), item.CellCount()); ++column) {
        line.append("\t").append(item.Cell(column));
    }
    return line.append(LINE_BREAK);
}

} // namespace qx
