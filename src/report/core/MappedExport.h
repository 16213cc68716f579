// Writes records as the rows of a workbook's first sheet, with the columns that a field mapping names. UI thread only.
#pragma once

#include "types/QXPropertyVector.h"

#include <functional>

namespace qx {

// The parameter that holds the mapping: "KEY|name" for each column, joined by commas.
inline constexpr char FIELD_MAPPINGS_PARAM[] = "_FieldMappings";

enum class ExportProblem {
    UnknownParameter, // nothing is written
    OldFileStays      // the export goes on and writes over it
};

using ExportProblemHandler = std::function<void(ExportProblem)>;

// False when a key that begins with "_" is not among the comma-separated names.
bool CheckParamNames(const QXProperty& params, std::string_view allowed);

// Row 1 gets the mapping's names, each further row one record. What the workbook writer throws reaches the caller.
bool ExportMappedFile(const QXPropertyVector& records, const QXProperty& params, const QXString& path,
                      const ExportProblemHandler& onProblem);

} // namespace qx
