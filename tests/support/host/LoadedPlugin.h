// The plug-in, loaded and initialised without a menu; link qx_test_plugin. StandInHost::LoadPlugin makes one.
#pragma once

#include "components/shell/PluginModules.h"

namespace qx {

struct LoadedPlugin {
    // Does what picking the entry does.
    void Call(const QXProperty& entry) const;

    QXModuleInfo Module;
    QXPropertyVector Entries; // the records of its menu text, in GBK
};

} // namespace qx
