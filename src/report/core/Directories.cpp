/*
 * Builds the module's folder paths from two roots: the host's report directory setting and its
 * install path in the registry. The journal's folder hangs under the install root, the older
 * journal's under the report directory.
 */
#include "report/core/Directories.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/SystemInfo.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "types/TException.h"

namespace qx {

// On failure the path has already been overwritten with the empty setting.
bool ReportDirectory(QXString& path)
{
    path = StrTrim(GetSysProperty(property::REPORT_DIRECTORY));
    if (path.empty()) {
        ShowErrorMessage("RPPDC06");
        return false;
    }
    ForceDirectories(path); // a failure shows when the file is written
    path = WithTrailingSeparator(path);
    return true;
}

QXString InstallDataDirectory()
{
    const std::string executable = ExtractFileName(ExecutablePath());
    // The name is cut at its first dot, so "Host.exe" is looked up as "Host"; without a dot, find
    // gives npos and the whole name is used.
    const std::optional<QXString> installPath = ReadInstallPath(executable.substr(0, executable.find('.')));
    if (!installPath) {
        throw TException(TranslateText("DCCMN01", false));
    }
    QXString path = *installPath + "BankData\\";
    ForceDirectories(path);
    return path;
}

QXString DeliveryJournalDirectory()
{
    return InstallDataDirectory() + "Quorant\\Deliveries\\";
}

// Only composes the path; unlike the report directory itself, the folder is not created here.
QXString OlderJournalDirectory()
{
    const QXString reports = StrTrim(GetSysProperty(property::REPORT_DIRECTORY));
    return reports.empty() ? QXString() : WithTrailingSeparator(reports) + "Deliveries\\";
}

} // namespace qx
