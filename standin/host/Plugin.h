// The plug-in as its host sees it: a library in the installation, reached through its exports alone. UI thread only.
#pragma once

#include "host/abi/Plugin.h"
#include "standin/host/Host.h"

#include <optional>

namespace qx::standin {

class Plugin {
public:
    // Loads and initialises it, and hands it the main window that the host has published. Nothing when the plug-in
    // has shown why it cannot start; throws Exception when it cannot be loaded.
    static std::optional<Plugin> Load(const Host& host);

    // The records of its menu text, in GBK.
    const QXPropertyVector& Entries() const { return FEntries; }

    // Does what picking the entry does.
    void Call(const QXProperty& entry) const { FCallFunc(entry.ToString().c_str(), ""); }

private:
    explicit Plugin(ModuleHandle library);

    abi::plugin::CallFunc* FCallFunc;
    QXPropertyVector FEntries;
};

} // namespace qx::standin
