// The modal dialog that chooses a file to open or to save. UI thread only.
#pragma once

#include "platform/ui/desktop/WindowMessages.h"
#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// The chosen path, or the empty text when the user cancels. FileFilters.h describes the filter.
// Saving gives the name the chosen pair's extension, or "lll" to a name typed without one under a pair of "*.*", and
// asks before an existing file is overwritten. Opening with
// multiSelect gives the folder and each name, joined by "|".
// The dialog stands over the active window, whichever owner is named.
QX_EXPORT QXString OpenFileDlg(WindowHandle owner, bool save, std::string_view filter, std::string_view initialPath,
                               bool multiSelect = false);
QXString SelectFileName(WindowHandle owner, bool save, std::string_view filter, std::string_view initialPath,
                        bool multiSelect = false);

} // namespace qx
