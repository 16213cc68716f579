// The function codes of the reporting windows. docs/formats.md lists the exchanges.
#pragma once

#include "standin/backend/Functions.h"

namespace qx::standin {

// Does nothing where the tables exist.
void CreateReportTables(Database& data);

FunctionTable ReportFunctions();

// Brings the day's settled payments into reporting, with the samples when it is a day that gets them.
void SynchroniseDay(Database& data, std::string_view date);

} // namespace qx::standin
