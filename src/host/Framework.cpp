#include "host/Framework.h"

#include "common/Messages.h"
#include "common/TDLLWrapper.h"
#include "host/HostServices.h"
#include "host/QXCrypt.h"
#include "host/Services.h"
#include "host/TFileManage.h"
#include "host/TGlobalVar.h"
#include "host/comm/TQXCom.h"
#include "host/output/TQXPrint.h"
#include "host/params/TSysProperty.h"
#include "platform/ui/desktop/ErrorGuard.h"

namespace qx {
namespace {

void CreateServices(ModuleHandle serviceLibrary)
{
    InitSysCommand(serviceLibrary);
    ModuleHandle cipher = GetSysPropertyPtr(property::CIPHER_LIBRARY);
    ModuleHandle spreadsheet = GetSysPropertyPtr(property::SPREADSHEET_LIBRARY);
    const QXString appName = GetSysProperty(property::APP_NAME);

    InitCrypt(cipher, appName);
    TDLLWrapper::LoadDLLs(appName.c_str());
    // The presenter and the logger serve the whole process, so a module that cannot translate yet must not take them
    // from the host.
    SetExceptionPresenter(ShowCurrentException);
    SetExceptionLogger(LogCurrentException);
    Services.SysProperty.CreateOnce(appName, cipher);

    ModuleHandle comm = GetSysPropertyPtr(property::COMM_LIBRARY);
    ModuleHandle print = GetSysPropertyPtr(property::PRINT_LIBRARY);
    ModuleHandle fileManage = GetSysPropertyPtr(property::FILE_MANAGE_LIBRARY);
    Services.FileManage.CreateOnce(appName, fileManage, spreadsheet);
    Services.Com.CreateOnce(comm, appName);
    Services.Print.CreateOnce(print, appName);
    Services.GlobalVar.CreateOnce();
}

} // namespace

int InitFramework(ModuleHandle serviceLibrary)
{
    return RunOrShowError([serviceLibrary] { CreateServices(serviceLibrary); }) ? 0 : -1;
}

} // namespace qx
