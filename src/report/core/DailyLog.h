// The daily log: a text file for each writer and day under the module's data directory. A line that cannot be written
// is lost without a word. UI thread only.
#pragma once

#include "types/QXString.h"

namespace qx {

// The module's own daily log, which its automatic runs and its uploads write.
inline constexpr std::string_view MODULE_LOG = "Quorant";

// "Log\yyyy\yyyymmdd\<name>.txt" for today. Creates the folders.
QXString DailyLogPath(std::string_view name);

// The time as it stands before every logged text, "yyyy-mm-dd hh:nn:ss" and a blank.
QXString LogStamp();

void WriteDailyLog(std::string_view name, std::string_view text);

} // namespace qx
