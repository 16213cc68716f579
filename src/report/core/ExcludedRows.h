// Leaves out the rows that the user has marked as not to be reported; the others keep their order.
#pragma once

#include "types/QXPropertyVector.h"
#include "types/SharedListRows.h"

namespace qx {

// For rows from a window's list, which hold the mark's name.
void RemoveExcludedByName(QXPropertyVector& rows);
bool HasRowToReportByName(const SharedListRows& rows);

// For rows as the back end sends them, which may hold the mark's code or its name.
void RemoveExcludedByCodeOrName(QXPropertyVector& rows);

} // namespace qx
