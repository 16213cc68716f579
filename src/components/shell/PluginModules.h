// The plug-in libraries that a start menu has loaded, and the calls into them (see host/abi/Plugin.h). UI thread only.
#pragma once

#include "platform/system/CriticalSection.h"
#include "platform/system/Library.h"
#include "types/QXPropertyVector.h"

#include <optional>
#include <set>

namespace qx {

struct QXModuleInfo {
    QXString Name; // of the file, as the menu file spells it
    ModuleHandle Handle = nullptr;

    // Initialises the module and returns the "ONLINE-MENU" records of the entries that it serves. Nothing for one that
    // lacks a required export or has shown why it cannot start.
    std::optional<QXPropertyVector> Start(ModuleHandle serviceLibrary, CriticalSection* reloginLock) const;

    // Tells the module that the user has picked the entry with this record text.
    void Call(const QXString& entry) const;
};

class PluginModules {
public:
    // Loads the file from the installation's plug-in folder, unless it is missing or loaded already.
    void Load(const QXString& name, bool logged);

    // In the order of loading.
    const std::vector<QXModuleInfo>& Loaded() const { return FModules; }

    // The latest first. They count as loaded until their names are forgotten.
    void Unload();
    void ForgetNames() { FLoadedNames.clear(); }

    // Leaves the libraries in the process.
    void Forget() { FModules.clear(); }

private:
    std::vector<QXModuleInfo> FModules;
    std::set<QXString> FLoadedNames;
};

} // namespace qx
