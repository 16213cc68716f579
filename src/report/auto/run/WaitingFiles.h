// The report files that an automatic run has built and that have not been put on the server yet. Each keeps what is
// needed to tell the back end of it, however many runs later it is sent.
#pragma once

#include "report/core/ReportBuilder.h"

#include <memory>

namespace qx {

// The package and the sheet of one data type share their rows.
using SharedRows = std::shared_ptr<const QXPropertyVector>;

struct WaitingFile {
    DataType Type;
    ReportFormat Format;
    QXString DataDate;
    SharedRows Rows;
    ReportFile File;
};

class WaitingFiles {
public:
    // Takes the place of a file of the same type, format and date, so that an outage does not multiply a report.
    void Add(WaitingFile file);

    // In the order of their building.
    std::vector<WaitingFile> TakeAll();

private:
    std::vector<WaitingFile> FFiles;
};

} // namespace qx
