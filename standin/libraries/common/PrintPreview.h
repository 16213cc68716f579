// Lays a print package out as a table and shows it in a preview, from which the user prints it. UI thread only.
#pragma once

#include "types/QXIniPlus.h"

namespace qx::standin {

// Returns at once; the preview frees itself when it is closed.
void OpenPrintPreview(const QXIniPlus& package);

} // namespace qx::standin
