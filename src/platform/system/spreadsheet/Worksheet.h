// The cells of a worksheet, as they are kept until the workbook is saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx {

enum class NumberFormat : std::uint8_t { General, Text, Amount };
enum class CellAlignment : std::uint8_t { General, Left, Right, Centre };

// The format codes of NumberFormat::Text and NumberFormat::Amount.
inline constexpr char TEXT_FORMAT_CODE[] = "@";
inline constexpr char AMOUNT_FORMAT_CODE[] = "#,##0.00";

struct CellStyle {
    NumberFormat Format = NumberFormat::General;
    CellAlignment Alignment = CellAlignment::General;

    bool operator==(const CellStyle&) const = default;
};

struct Cell {
    std::string Text; // in the ANSI code page
    CellStyle Style;
};

// Rows from the top, cells from the left. A row ends with its last used cell, and the sheet with its last used row.
using Worksheet = std::vector<std::vector<Cell>>;

} // namespace qx
