#include "host/SystemInfo.h"

#include "platform/ui/desktop/Clipboard.h"

namespace qx {
namespace {

constexpr std::size_t REGISTRY_TEXT_LIMIT = 256;

constexpr int PLATFORM_95 = 1;
constexpr int PLATFORM_NT = 2;
constexpr int UNKNOWN_VERSION = -1;

} // namespace

bool GetRegValues(RegistryRoot root, std::string_view key, QXProperty& values)
{
    const std::optional<RegistryValues> stored = ReadRegistryKey(root, key);
    if (!stored) {
        return false;
    }
    values.clear();
    for (const auto& [name, value] : *stored) {
        if (name.size() >= REGISTRY_TEXT_LIMIT) {
            return false;
        }
        if (value.size() <= REGISTRY_TEXT_LIMIT) {
            values.SetValue(name, value.c_str());
        }
    }
    return true;
}

QXString ApplicationKey(std::string_view appName)
{
    return "SOFTWARE\\KRV\\" + std::string(appName) + "\\Application";
}

std::optional<QXString> ReadInstallPath(std::string_view appName)
{
    QXProperty values;
    if (!GetRegValues(HKEY_LOCAL_MACHINE, ApplicationKey(appName), values)) {
        return std::nullopt;
    }
    return values.GetValue(INSTALL_PATH_VALUE);
}

int GetOSVersion()
{
    const std::optional<SystemVersion> version = GetSystemVersion();
    return version ? OSVersionCode(*version) : UNKNOWN_VERSION;
}

int OSVersionCode(const SystemVersion& version)
{
    const auto [platform, major, minor] = version;
    if (platform == PLATFORM_95) {
        return major == 4 && (minor == 0 || minor == 10 || minor == 90) ? 400 + minor : UNKNOWN_VERSION;
    }
    if (platform != PLATFORM_NT || major == 6) {
        return major * 100;
    }
    if (major <= 4) {
        return 499;
    }
    return major == 5 && minor <= 2 ? 500 + minor * 10 : UNKNOWN_VERSION;
}

void CopyToClipboard(const QXString& text)
{
    SetClipboardText(text.c_str());
}

} // namespace qx
