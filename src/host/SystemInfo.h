// The registry, the system's version and the clipboard in the framework's terms.
#pragma once

#include "platform/system/Process.h"
#include "platform/system/Registry.h"
#include "types/QXProperty.h"

namespace qx {

// All values of a key. A missing key gives false and leaves the record as it is. A value of more than 256 bytes is
// left out, and a name of 256 bytes or more ends the reading with false.
bool GetRegValues(RegistryRoot root, std::string_view key, QXProperty& values);

// The key under HKEY_LOCAL_MACHINE whose INSTALL_PATH_VALUE says where the application is installed.
QXString ApplicationKey(std::string_view appName);
inline constexpr char INSTALL_PATH_VALUE[] = "InstallPath";

// Nothing when that key cannot be read, and the empty text when it lacks the value.
std::optional<QXString> ReadInstallPath(std::string_view appName);

// 510 for version 5.1 and so on; -1 when unknown.
int GetOSVersion();
int OSVersionCode(const SystemVersion& version);

// Up to the text's first zero byte.
void CopyToClipboard(const QXString& text);

} // namespace qx
