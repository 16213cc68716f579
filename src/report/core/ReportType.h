// The two kinds of data that are reported, and the columns of each. Packages and sheets are both made from these.
#pragma once

#include "types/QXString.h"

#include <span>

namespace qx {

enum class DataType { LargePayments, DailyTotals };

enum class ReportFormat { Package, Sheet };

// Where a column's values come from.
enum class ValueSource { Config, Row, RecordId, Nothing };

// What is done to them. An operation is turned into its code when the row holds its name.
enum class ValueRule { Unchanged, WholeUnits, Trimmed, Operation };

struct ReportColumn {
    std::string_view Name; // of the element in a package, and in the first row of a sheet
    QXString Title;        // the second row of a sheet, in GBK
    ValueSource Source = ValueSource::Nothing;
    std::string_view Key;
    ValueRule Rule = ValueRule::Unchanged;
};

// "0001" or "0003"
QXString DataTypeCode(DataType type);

std::span<const ReportColumn> ReportColumns(DataType type);

} // namespace qx
