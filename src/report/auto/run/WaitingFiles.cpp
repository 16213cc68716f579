/*
 * Keeps built files in the order they were added, at most one for each type, format and data date.
 */
#include "report/auto/run/WaitingFiles.h"

#include <utility>

namespace qx {

void WaitingFiles::Add(WaitingFile file)
{
    std::erase_if(FFiles, [&](const WaitingFile& older) {
        return older.Type == file.Type && older.Format == file.Format && older.DataDate == file.DataDate;
    });
    FFiles.push_back(std::move(file));
}

std::vector<WaitingFile> WaitingFiles::TakeAll()
{
    return std::exchange(FFiles, {});
}

} // namespace qx
