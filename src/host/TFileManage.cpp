#include "host/TFileManage.h"

#include "host/abi/FileLibraries.h"
#include "types/TException.h"

namespace qx {

TFileManage::TFileManage(const QXString& appName, ModuleHandle fileManageLibrary, ModuleHandle spreadsheetLibrary)
{
    namespace files = abi::files;
    if (!HasFunctions(fileManageLibrary, files::REQUIRED_ORDINALS)) {
        throw TException("BLFMG01");
    }
    if (spreadsheetLibrary != nullptr && !HasFunctions(spreadsheetLibrary, files::SPREADSHEET_FUNCTIONS)) {
        throw TException("BLFMG02");
    }
    FindFunction<files::Init>(fileManageLibrary, files::INIT)(appName.c_str());
    if (spreadsheetLibrary != nullptr) {
        FindFunction<files::Init>(spreadsheetLibrary, files::SPREADSHEET_INIT)(appName.c_str());
    }
}

} // namespace qx
