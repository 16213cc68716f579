/*
 * Fills the first sheet of a workbook with one caption row and the data below it. Each column is
 * formatted before any text is written, and the writer is then told to keep those formats. Saving
 * comes last, and the application is not told to quit.
 */
#include "host/output/ExcelWriteListTable.h"

#include "host/output/OleCalls.h"
#include "host/output/SheetWriter.h"
#include "platform/system/spreadsheet/WorksheetObject.h"

namespace qx {
namespace {

constexpr int HEADER_ROW = 1;
constexpr int FIRST_DATA_ROW = 2;

std::int32_t SheetAlignment(const QXExcelRowHeader& header)
{
    switch (header.Alignment) {
    case QXExcelRowHeader::ALIGN_RIGHT:
        return SHEET_ALIGN_RIGHT;
    case QXExcelRowHeader::ALIGN_CENTRE:
        return SHEET_ALIGN_CENTRE;
    default:
        return SHEET_ALIGN_LEFT;
    }
}

void FormatColumn(const SheetWriter& sheet, int column, int lastRow, const QXExcelRowHeader& header)
{
    OleSetPropertyInt(sheet.Range(HEADER_ROW, lastRow, column, column), "HorizontalAlignment", SheetAlignment(header));
    // Without data rows lastRow is 1, and a range from row 2 to row 1 would take in the caption,
    // since the application accepts corners in either order.
    if (lastRow >= FIRST_DATA_ROW) {
        OleSetPropertyStr(sheet.Range(FIRST_DATA_ROW, lastRow, column, column), "NumberFormatLocal",
                          header.Numeric == 1 ? AMOUNT_FORMAT_CODE : TEXT_FORMAT_CODE);
    }
}

} // namespace

void ExcelWriteListTable(std::string_view path, const QXStringVector2D& rows,
                         const std::vector<QXExcelRowHeader>& headers, std::string_view password)
{
    SheetWriter sheet(path);
    // Five data rows give 6, as the captions take the first row.
    const int lastRow = HEADER_ROW + static_cast<int>(rows.size());
    QXStringVector captions;
    for (const QXExcelRowHeader& header : headers) {
        captions.push_back(header.Caption);
        // The caption was just added, so the size is this column's number, counted from 1.
        FormatColumn(sheet, static_cast<int>(captions.size()), lastRow, header);
    }
    sheet.WriteRows({captions}, HEADER_ROW, SheetWriter::Formats::Keep);
    sheet.WriteRows(rows, FIRST_DATA_ROW, SheetWriter::Formats::Keep);
    sheet.Save(password);
}

} // namespace qx
