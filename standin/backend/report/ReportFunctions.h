// The function codes of the reporting windows. docs/formats.md lists the exchanges.
#pragma once

#include "standin/backend/Call.h"

namespace qx::standin {

// Does nothing where the tables exist.
void CreateReportTables(Database& data);

FunctionTable ReportFunctions();

// Brings the day's settled payments into reporting, with the samples when it is a day that gets them.
void SynchroniseDay(Database& data, std::string_view date);

// Whether the date that is due for the automatic report has its files on record, whoever made them.
bool HoldsTheDaysFiles(Database& data);

} // namespace qx::standin
