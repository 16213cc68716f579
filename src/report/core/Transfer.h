// What the reporting adds to FtpSession: where the files go, and how a failure reads. Workers may call it too.
#pragma once

#include "platform/system/FtpSession.h"
#include "types/QXProperty.h"

namespace qx {

FtpSite ReportSite(const QXProperty& config);

// In GBK, for the caller to map; empty for Ok.
QXString TransferFailureText(FtpResult result);

} // namespace qx
