// Stores a worksheet as an .xlsx workbook. Any thread may call it.
#pragma once

#include "platform/system/spreadsheet/Worksheet.h"

#include <string>
#include <string_view>

namespace qx {

// A cell in the amount format whose text is a number is stored as that number. Every other cell is stored as text,
// never as a formula. A password that is not empty encrypts the file. The workbook is built in a temporary file,
// read back and checked (CheckXlsxPackage) before the file is written, and the result is the file's bytes.
// A failure throws Exception and leaves an older file as it was.
std::string SaveXlsxFile(std::string_view path, const Worksheet& sheet, std::string_view password);

} // namespace qx
