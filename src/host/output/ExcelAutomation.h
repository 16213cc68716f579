// Reaching the spreadsheet application, its workbooks, sheets and ranges. A failure throws Exception.
#pragma once

#include "platform/system/spreadsheet/Variant.h"

namespace qx {

// Attaches to the running application, which gives true, or else starts one.
bool ExcelCreateApp(Variant& application);

// 1 when the application has the workbook open already, else 0. A path without a file gives a new workbook, or with
// existingOnly leaves the output untouched; existingOnly also opens a file for reading only.
int ExcelOpenWorkbook(const Variant& application, std::string_view path, Variant& workbook, bool existingOnly);

void ExcelGetFirstSheet(const Variant& workbook, Variant& sheet);

// Rows and columns count from 1.
void ExcelGetRange(const Variant& sheet, Variant& range, int firstRow, int lastRow, int firstColumn, int lastColumn);

} // namespace qx
