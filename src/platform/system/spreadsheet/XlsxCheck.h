// Reads back a workbook that SaveXlsxFile has built, before it is written where anyone takes it: libxlsxwriter does
// not notice a failed write into one of its temporary files, which leaves a part empty, cut short or with a hole.
// Any thread may call it; it parses a large sheet on threads of its own.
#pragma once

#include "platform/system/spreadsheet/Worksheet.h"

#include <string_view>

namespace qx {

// Throws Exception, with a text that names the fault, unless an unencrypted workbook holds the sheet whole as
// SaveXlsxFile stores it: every part inflates and parses as XML, [Content_Types].xml and the worksheet are there, and
// the worksheet has one row for each row of the sheet that has a stored cell, with its number and as many cells.
// The worksheet is read piece by piece as it inflates, never held whole, and no part is read beyond what the writer
// can have written for the sheet, whatever sizes the archive declares. Running out of memory or threads refuses the
// workbook too.
void CheckXlsxPackage(std::string_view package, const Worksheet& sheet);

} // namespace qx
