// Writes the finished table of a report to a workbook.
#pragma once

#include "types/QXStringVector2D.h"

namespace qx {

// Every cell is stored as text, so that leading zeros and long numbers survive. An empty password sets none.
// The result is the file's bytes, as they were checked and written.
// A failure throws the platform's Exception and leaves an older file as it was.
std::string ExcelWriteTable(std::string_view path, const QXStringVector2D& table, std::string_view password);
// The same, but the table's rows are freed as they are written, which a large table needs.
std::string ExcelWriteTable(std::string_view path, QXStringVector2D&& table, std::string_view password);

} // namespace qx
