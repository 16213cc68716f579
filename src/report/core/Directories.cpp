#include "report/core/Directories.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/SystemInfo.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "types/TException.h"

namespace qx {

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
    QXProperty values;
    if (!GetRegValues(HKEY_LOCAL_MACHINE, ApplicationKey(executable.substr(0, executable.find('.'))), values)) {
        throw TException(TranslateText("DCCMN01", false));
    }
    QXString path = values.GetValue(INSTALL_PATH_VALUE) + "BankData\\";
    ForceDirectories(path);
    return path;
}

} // namespace qx
