#include "report/core/ExcelWriteTable.h"

#include "host/output/SheetWriter.h"

namespace qx {

void ExcelWriteTable(std::string_view path, const QXStringVector2D& table, std::string_view password)
{
    SheetWriter sheet(path);
    sheet.WriteRows(table, 1, SheetWriter::Formats::Text);
    sheet.Save(password);
    sheet.Quit();
}

} // namespace qx
