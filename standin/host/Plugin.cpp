/*
 * Loads the plug-in and reads its menu in a fixed order: check the exports, initialise, hand over
 * the main window, then ask for the configuration. An object therefore exists only for a plug-in
 * whose InitModule returned 0.
 */
#include "standin/host/Plugin.h"

#include "host/HostServices.h"
#include "host/LibraryBuffers.h"
#include "platform/system/Exception.h"
#include "standin/Layout.h"

namespace qx::standin {
namespace {

namespace plugin = abi::plugin;

// Load checks these once, so their later lookups are used without a null test.
constexpr const char* REQUIRED_EXPORTS[] = {"InitModule", "GetConfig", "FreeBuffer", "CallFunc"};

QXPropertyVector MenuEntries(ModuleHandle library)
{
    // The plug-in allocates the text, so its own FreeBuffer has to release it.
    ReturnedBuffer text(FindFunction<plugin::FreeBuffer>(library, "FreeBuffer"));
    FindFunction<plugin::GetConfig>(library, "GetConfig")(&text.Data);
    QXIniPlus menu;
    // A null text counts as an empty menu without entries.
    menu.FromString(text.Data == nullptr ? "" : text.Data);
    return menu.Records("ONLINE-MENU");
}

} // namespace

std::optional<Plugin> Plugin::Load(const Host& host)
{
    const QXString path = host.Home().Path(layout::PLUGINS) + PLUGIN_FILE;
    ModuleHandle library = LoadLibrary(path);
    if (!HasFunctions(library, REQUIRED_EXPORTS)) {
        throw Exception("Cannot load the plug-in " + path);
    }
    if (FindFunction<plugin::InitModule>(library, "InitModule")(host.ServiceLibrary()) != 0) {
        return std::nullopt;
    }
    // Not among the required exports, so a plug-in without it still loads.
    if (auto* setAppHandle = FindFunction<plugin::SetAppHandle>(library, "SetAppHandle")) {
        setAppHandle(GetSysPropertyPtr(property::MAIN_FORM));
    }
    return Plugin(library);
}

Plugin::Plugin(ModuleHandle library)
    : FCallFunc(FindFunction<plugin::CallFunc>(library, "CallFunc")), FEntries(MenuEntries(library))
{
}

} // namespace qx::standin
