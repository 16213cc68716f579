// The baseline for everything that writes a workbook.
#pragma once

#include "types/QXStringVector2D.h"

#include <xlsxwriter.h>

namespace qx {

// Cells that are already in UTF-8, as text, straight into libxlsxwriter in its fastest mode.
inline bool WriteBareWorkbook(const std::string& fileName, const QXStringVector2D& cells)
{
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* book = workbook_new_opt(fileName.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* text = workbook_add_format(book);
    format_set_num_format(text, "@");
    for (std::size_t row = 0; row < cells.size(); ++row) {
        for (std::size_t column = 0; column < cells[row].size(); ++column) {
            worksheet_write_string(sheet, row, column, cells[row][column].c_str(), text);
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace qx
