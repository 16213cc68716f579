/*
 * Appends stamped lines to a text file whose path is worked out from the clock at each write, so
 * that the first line after midnight starts the new day's file without a switch.
 */
#include "report/core/DailyLog.h"

#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "report/core/Directories.h"
#include "types/TextConstants.h"

#include <tuple>

namespace qx {

QXString DailyLogPath(std::string_view name)
{
    const QXString folder = ModuleDataPath + "Log\\" + FormatDateTime("yyyy\\yyyymmdd\\", Now());
    ForceDirectories(folder);
    return folder + std::string(name) + ".txt";
}

QXString LogStamp()
{
    return FormatDateTime("yyyy-mm-dd hh:nn:ss ", Now());
}

void WriteDailyLog(std::string_view name, std::string_view text)
{
    const QXString path = DailyLogPath(name);
    std::ignore = AppendFile(path, LogStamp().append(text).append(LINE_BREAK));
}

} // namespace qx
