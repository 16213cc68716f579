// A worksheet and its ranges as automation objects. Rows and columns count from 1.
#pragma once

#include "platform/system/spreadsheet/Variant.h"
#include "platform/system/spreadsheet/Worksheet.h"

namespace qx {

// Values of a range's "HorizontalAlignment".
constexpr std::int32_t SHEET_ALIGN_LEFT = -4131;
constexpr std::int32_t SHEET_ALIGN_RIGHT = -4152;
constexpr std::int32_t SHEET_ALIGN_CENTRE = -4108;

// The argument of "SpecialCells".
constexpr std::int32_t SHEET_LAST_USED_CELL = 11;

std::shared_ptr<AutomationObject> MakeWorksheetObject(std::shared_ptr<Worksheet> sheet);

} // namespace qx
