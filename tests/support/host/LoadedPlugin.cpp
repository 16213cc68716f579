/*
 * Loads and starts the plug-in against the host's service library, and hands a picked entry to the
 * loaded module as text.
 */
#include "support/host/LoadedPlugin.h"

#include "support/host/StandInHost.h"

#include <stdexcept>

namespace qx {

void LoadedPlugin::Call(const QXProperty& entry) const
{
    Module.Call(entry.ToString());
}

LoadedPlugin StandInHost::LoadPlugin() const
{
    PluginModules modules;
    modules.Load(standin::PLUGIN_FILE, false);
    const QXModuleInfo module = modules.Loaded().at(0);
    const std::optional<QXPropertyVector> entries = module.Start(Host.ServiceLibrary(), nullptr);
    if (!entries) {
        // The last message box shown, if any, supplies the reason.
        throw std::runtime_error("The plug-in did not start: " + (Boxes.Shown.empty() ? "" : Boxes.Shown.back().Text));
    }
    return {module, *entries};
}

} // namespace qx
