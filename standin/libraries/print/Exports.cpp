// The print library. The framework only checks that it is complete; lists are printed by the common library.
#include "standin/libraries/Exporting.h"

namespace qx::standin {

extern "C" {

QX_UNSUPPORTED(InitPrint, FAILED)
QX_UNSUPPORTED(Preview, FAILED)
QX_UNSUPPORTED(Print, FAILED)
QX_UNSUPPORTED(VisualPreview, FAILED)
QX_UNSUPPORTED(NestingPrint, FAILED)
QX_UNSUPPORTED(Setup, FAILED)
QX_UNSUPPORTED(FreePrtBuffer, FAILED)
QX_UNSUPPORTED(GetAllSubReps, FAILED)
QX_UNSUPPORTED(AdjustNestingPos, FAILED)
QX_UNSUPPORTED(SetCustomFields, FAILED)
QX_UNSUPPORTED(GetCustomFields, FAILED)
QX_UNSUPPORTED(GetPrinterStatus, FAILED)

} // extern "C"

} // namespace qx::standin
