/*
 * Both overloads run through one template that writes the rows, saves the workbook and returns the
 * bytes that Save gave.
 */
#include "report/core/ExcelWriteTable.h"

#include "host/output/SheetWriter.h"

namespace qx {

namespace {

// Table deduces to a const reference or a plain type, so std::forward passes WriteRows an lvalue
// or an rvalue as the caller's overload had it.
template <typename Table>
std::string WriteTable(std::string_view path, Table&& table, std::string_view password)
{
    SheetWriter sheet(path);
    sheet.WriteRows(std::forward<Table>(table), 1, SheetWriter::Formats::Text);
    std::string bytes = sheet.Save(password);
    sheet.Quit();
    return bytes;
}

} // namespace

std::string ExcelWriteTable(std::string_view path, const QXStringVector2D& table, std::string_view password)
{
    return WriteTable(path, table, password);
}

std::string ExcelWriteTable(std::string_view path, QXStringVector2D&& table, std::string_view password)
{
    return WriteTable(path, std::move(table), password);
}

} // namespace qx
