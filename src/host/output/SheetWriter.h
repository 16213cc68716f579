// What the table writers have in common: the emptied first sheet of the workbook at a path, filled block by block
// and then saved. Rows and columns count from 1. A failure throws Exception.
#pragma once

#include "platform/system/spreadsheet/Variant.h"
#include "types/QXStringVector2D.h"

namespace qx {

class SheetWriter {
public:
    enum class Formats { Keep, Text };

    explicit SheetWriter(std::string_view path);

    Variant Range(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    void WriteRows(const QXStringVector2D& rows, int firstRow, Formats formats);
    // The same, but each block of rows moves into the sheet once it is written, and its rows are left empty and
    // freed, so that a large table and the sheet are never both whole.
    void WriteRows(QXStringVector2D&& rows, int firstRow, Formats formats);

    // An empty password sets none. The result is the saved file's bytes.
    std::string Save(std::string_view password);
    void Quit();

private:
    void Clear();
    void WriteBlock(VariantArray cells, int firstRow, Formats formats);

    QXString FPath;
    Variant FApplication;
    Variant FWorkbook;
    Variant FSheet;
    bool FWasOpen = false;
};

} // namespace qx
