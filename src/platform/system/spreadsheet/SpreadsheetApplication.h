// The spreadsheet application as an automation server. It runs in this process, has no window, and writes .xlsx
// files; docs/architecture.md lists the members that it answers.
//
// With no user to keep it open, an instance runs only until it is told to quit or its last reference is gone. Each
// thread sees only the instances that it started.
#pragma once

#include "platform/system/spreadsheet/Variant.h"

namespace qx {

inline constexpr char SPREADSHEET_PROGRAM_ID[] = "Excel.Application";

// The running instance that was started last; empty when there is none.
Variant GetActiveAutomationObject(std::string_view programId);

// Starts an instance. Any other identifier than the spreadsheet application's throws Exception.
Variant CreateAutomationObject(std::string_view programId);

} // namespace qx
