#include "report/core/ExcelWriteTable.h"

#include "host/output/SheetWriter.h"

namespace qx {

std::string ExcelWriteTable(std::string_view path, const QXStringVector2D& table, std::string_view password)
{
    SheetWriter sheet(path);
    sheet.WriteRows(table, 1, SheetWriter::Formats::Text);
    std::string bytes = sheet.Save(password);
    sheet.Quit();
    return bytes;
}

} // namespace qx
