/*
 * Checks the print library's required functions in a constructor that keeps nothing and throws if
 * one is missing.
 */
#include "host/output/TQXPrint.h"

#include "host/abi/PrintLibrary.h"
#include "types/TException.h"

namespace qx {

TQXPrint::TQXPrint(ModuleHandle printLibrary, const QXString& /*appName*/)
{
    if (!HasFunctions(printLibrary, abi::print::REQUIRED_FUNCTIONS)) {
        throw TException("BLPRT01");
    }
}

} // namespace qx
