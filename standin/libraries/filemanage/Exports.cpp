// The file-manage library. The framework only checks that it is complete, and initialises it.
#include "host/abi/FileLibraries.h"
#include "standin/libraries/Exporting.h"

namespace qx::standin {

extern "C" {

QX_EXPORT abi::files::Init Ordinal1;

int Ordinal1(const char* /*appName*/)
{
    return SUCCEEDED;
}

QX_UNSUPPORTED(Ordinal2, FAILED)
QX_UNSUPPORTED(Ordinal3, FAILED)
QX_UNSUPPORTED(Ordinal4, FAILED)
QX_UNSUPPORTED(Ordinal5, FAILED)
QX_UNSUPPORTED(Ordinal6, FAILED)
QX_UNSUPPORTED(Ordinal7, FAILED)
QX_UNSUPPORTED(Ordinal8, FAILED)
QX_UNSUPPORTED(Ordinal9, FAILED)

} // extern "C"

} // namespace qx::standin
