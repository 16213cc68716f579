// The spreadsheet-file library. The framework only checks that it is complete, and initialises it.
#include "host/abi/FileLibraries.h"
#include "standin/libraries/Exporting.h"

namespace qx::standin {

extern "C" {

QX_EXPORT abi::files::Init InitDll;

int InitDll(const char* /*appName*/)
{
    return SUCCEEDED;
}

QX_UNSUPPORTED(SetFormat, FAILED)
QX_UNSUPPORTED(SaveExcelFile, FAILED)
QX_UNSUPPORTED(LoadExcelFile, FAILED)
QX_UNSUPPORTED(ReleaseBuffer, FAILED)

} // extern "C"

} // namespace qx::standin
