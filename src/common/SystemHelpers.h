// Exported helpers around the system: the single-instance guard, folders, the last error and the registry. None of
// them throws. GetDirectory is for the UI thread; any thread may call the others.
#pragma once

#include "platform/system/Registry.h"
#include "platform/ui/desktop/WindowMessages.h"
#include "types/Export.h"
#include "types/QXProperty.h"

namespace qx {

// With claim, true for the first to claim the name, who holds it until the process ends. Without, always true: a
// claim hands out no handle that could be closed. Nobody can read the text, so it is not kept.
QX_EXPORT bool MutexRunning(void* handle, std::string_view text, bool claim,
                            std::string_view name = "Tovrelin MutexRunning");

// Lets the user choose a folder, starting at the given one. The choice ends in a separator; cancelling gives false.
QX_EXPORT bool GetDirectory(WindowHandle owner, QXString& folder, std::string_view title);

// For a folder browser that is steered by messages: once it is ready, has it select the path that data points to.
QX_EXPORT int SetSelProc(WindowHandle browser, int message, std::intptr_t parameter, std::intptr_t data);

// Deletes all that it can and gives false when something failed. The text must end in a separator and must not name
// a link, or nothing is deleted.
QX_EXPORT bool DeleteDir(std::string_view folder, bool removeSelf);

QX_EXPORT int GetWinVersion();

// The prefix, a full-width colon, and the system's words for the calling thread's last error.
QX_EXPORT QXString GetLastErrMsg(std::string_view prefix);

QX_EXPORT bool ReadReg(RegistryRoot root, std::string_view subKey, QXProperty& values);
QX_EXPORT bool WriteReg(RegistryRoot root, std::string_view subKey, const QXProperty& values);

} // namespace qx
