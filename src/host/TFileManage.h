// Checks and initialises the host's file-manage library and, if it has one, its spreadsheet-file library.
#pragma once

#include "platform/system/Library.h"
#include "types/QXString.h"

namespace qx {

class TFileManage {
public:
    // Throws "BLFMG01" or "BLFMG02" for a missing function, before anything is called.
    TFileManage(const QXString& appName, ModuleHandle fileManageLibrary, ModuleHandle spreadsheetLibrary);
};

} // namespace qx
