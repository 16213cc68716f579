// What the reporting adds to FtpSession: where the files go, and how a failure reads. Workers may call it too.
#pragma once

#include "platform/system/FtpSession.h"
#include "report/core/ReportBuilder.h"

namespace qx {

FtpSite ReportSite(const QXProperty& config);

// Sends the file as it was built, even if another window has meanwhile written other rows to its path.
[[nodiscard]] FtpResult PutReportFile(FtpSession& session, const ReportFile& file);

// In GBK, for the caller to map; empty for Ok.
QXString TransferFailureText(FtpResult result);

} // namespace qx
