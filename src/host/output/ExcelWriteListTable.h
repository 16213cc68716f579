// The list views' export to a workbook.
#pragma once

#include "types/QXStringVector2D.h"

namespace qx {

struct QXExcelRowHeader {
    static constexpr std::int32_t ALIGN_LEFT = 0;
    static constexpr std::int32_t ALIGN_RIGHT = 1;
    static constexpr std::int32_t ALIGN_CENTRE = 2;

    QXString Caption;
    std::int32_t Alignment = ALIGN_LEFT; // an unknown value means left too
    std::int32_t Numeric = 0;            // 1 for numbers, shown grouped and with two decimals; anything else for text
};

// Writes the captions into the first row and the rows below them. An empty password sets none.
// A failure throws the platform's Exception and leaves an older file as it was.
void ExcelWriteListTable(std::string_view path, const QXStringVector2D& rows,
                         const std::vector<QXExcelRowHeader>& headers, std::string_view password);

} // namespace qx
