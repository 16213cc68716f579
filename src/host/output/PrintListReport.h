// Prints a list by handing the host's common library a print package (see docs/formats.md). For the UI thread.
#pragma once

#include "types/QXPropertyVector.h"

namespace qx {

// The fields are a record text of code=title, one item for each column; columns are printed in bytewise order of their
// codes. The section id is the caller's name for the list. A host that cannot print makes this do nothing.
void PrintListReport(const QXPropertyVector& rows, const QXString& fields, const QXString& sectionId,
                     const QXString& title, const QXString& foot);

} // namespace qx
