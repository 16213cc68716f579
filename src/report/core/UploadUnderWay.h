// Which kinds of data the windows of the installation are reporting at the moment, in this process or another. An
// upload sends rows as they were when it took them and then marks them as reported, so no window may change those
// rows meanwhile: a window holds one of these for as long as its upload or run is under way, and the buttons that
// change rows ask IsUnderWay first. Other processes learn of it through a lock file beside the delivery journal.
// UI thread only.
#pragma once

#include "report/core/ReportType.h"

#include <initializer_list>
#include <vector>

namespace qx {

class UploadUnderWay {
public:
    explicit UploadUnderWay(std::initializer_list<DataType> types);
    ~UploadUnderWay();
    UploadUnderWay(const UploadUnderWay&) = delete;
    UploadUnderWay& operator=(const UploadUnderWay&) = delete;

    static bool IsUnderWay(DataType type);

private:
    std::vector<DataType> FTypes;
};

} // namespace qx
