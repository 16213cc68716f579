/*
 * Opens or creates the workbook and empties its first sheet in the constructor, so that writing
 * starts on clean cells. Rows then go over in blocks, each as one array put into one range, which
 * needs far fewer calls than writing cell by cell. The file on disk changes only with Save, so a
 * writer that is dropped earlier leaves it alone.
 */
#include "host/output/SheetWriter.h"

#include "host/output/ExcelAutomation.h"
#include "host/output/OleCalls.h"
#include "platform/system/spreadsheet/WorksheetObject.h"

#include <algorithm>
#include <iterator>

namespace qx {
namespace {

constexpr std::size_t ROWS_PER_BLOCK = 100;

} // namespace

SheetWriter::SheetWriter(std::string_view path) : FPath(path)
{
    ExcelCreateApp(FApplication);
    // Remembered for Save: a workbook that was already open is saved in place, and another one is
    // saved under the path.
    FWasOpen = ExcelOpenWorkbook(FApplication, FPath, FWorkbook, false) == 1;
    ExcelGetFirstSheet(FWorkbook, FSheet);
    Clear();
}

Variant SheetWriter::Range(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    Variant range;
    ExcelGetRange(FSheet, range, firstRow, lastRow, firstColumn, lastColumn);
    return range;
}

void SheetWriter::WriteRows(const QXStringVector2D& rows, int firstRow, Formats formats)
{
    // 250 rows written from row 2 make three blocks, which start at rows 2, 102 and 202.
    for (std::size_t start = 0; start < rows.size(); start += ROWS_PER_BLOCK) {
        VariantArray cells;
        for (std::size_t row = start; row < std::min(start + ROWS_PER_BLOCK, rows.size()); ++row) {
            cells.emplace_back(rows[row].begin(), rows[row].end());
        }
        WriteBlock(std::move(cells), firstRow + static_cast<int>(start), formats);
    }
}

void SheetWriter::WriteRows(QXStringVector2D&& rows, int firstRow, Formats formats)
{
    for (std::size_t start = 0; start < rows.size(); start += ROWS_PER_BLOCK) {
        VariantArray cells;
        for (std::size_t row = start; row < std::min(start + ROWS_PER_BLOCK, rows.size()); ++row) {
            std::vector<std::string>& texts = cells.emplace_back();
            texts.reserve(rows[row].size());
            std::ranges::move(rows[row], std::back_inserter(texts));
            // Swapping with an empty vector gives the memory back, which clear() need not do.
            QXStringVector().swap(rows[row]);
        }
        WriteBlock(std::move(cells), firstRow + static_cast<int>(start), formats);
    }
}

std::string SheetWriter::Save(std::string_view password)
{
    if (!password.empty()) {
        // Set before saving, since the password takes effect in the file that is written next.
        OleSetPropertyStr(FWorkbook, "Password", password);
    }
    return (FWasOpen ? FWorkbook.Call("Save") : FWorkbook.Call("SaveAs", {std::string_view(FPath)})).AsText();
}

void SheetWriter::Quit()
{
    // Ends the whole application, even one that was running before the constructor attached to it.
    FApplication.Call("Quit");
}

void SheetWriter::Clear()
{
    // Everything from the first cell to the last used one is deleted, so formats go along with the
    // values.
    const Variant last = OleCallFunction1Int(FSheet.Get("Cells"), "SpecialCells", SHEET_LAST_USED_CELL);
    const Variant first = OleGetProperty2Int(FSheet, "Cells", 1, 1);
    OleGetProperty2Var(FSheet, "Range", first, last).Call("Delete");
}

void SheetWriter::WriteBlock(VariantArray cells, int firstRow, Formats formats)
{
    // The widest row sets the range's width. If all rows are empty there is nothing to write, and
    // a range ending at column 0 would not be valid.
    std::size_t width = 0;
    for (const std::vector<std::string>& row : cells) {
        width = std::max(width, row.size());
    }
    if (width == 0) {
        return;
    }
    // The last row is included, so 100 rows from row 2 end at row 101.
    const Variant range = Range(firstRow, firstRow + static_cast<int>(cells.size()) - 1, 1, static_cast<int>(width));
    if (formats == Formats::Text) {
        // The format has to be there before the values, or the application would turn a text such
        // as "00123" into a number.
        OleSetPropertyStr(range, "NumberFormatLocal", TEXT_FORMAT_CODE);
    }
    range.Put("Value", Variant(std::move(cells)));
}

} // namespace qx
