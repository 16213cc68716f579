// The module's two directories. Both are created when missing and end in a separator. UI thread only.
#pragma once

#include "types/QXString.h"

namespace qx {

// Where the user wants report files. False, after an error box, when the host has no such setting.
bool ReportDirectory(QXString& path);

// "BankData" in the host's installation. Throws TException when the registry does not know the host.
QXString InstallDataDirectory();

// The folder of the delivery journal, in the installation's data, so that it stays with the back end that it tells of
// the files, whatever report directory is set. Throws as InstallDataDirectory does.
QXString DeliveryJournalDirectory();

// Where the version before kept its delivery journal: "Deliveries" in the report directory. Empty when no report
// directory is set; no box is shown.
QXString OlderJournalDirectory();

// What InstallDataDirectory gave at start-up; the daily logs lie under it.
inline QXString ModuleDataPath;

} // namespace qx
