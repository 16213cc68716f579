#include "components/shell/PluginModules.h"

#include "host/HostServices.h"
#include "host/LibraryBuffers.h"
#include "host/abi/Plugin.h"
#include "platform/system/Process.h"

namespace qx {
namespace {

namespace plugin = abi::plugin;

constexpr const char* REQUIRED_EXPORTS[] = {"GetConfig", "InitModule", "FreeBuffer", "CallFunc"};

QXPropertyVector ServedEntries(ModuleHandle library)
{
    ReturnedBuffer text(FindFunction<plugin::FreeBuffer>(library, "FreeBuffer"));
    FindFunction<plugin::GetConfig>(library, "GetConfig")(&text.Data);
    QXIniPlus menu;
    menu.FromString(text.Data == nullptr ? "" : text.Data);
    return menu.Records("ONLINE-MENU");
}

} // namespace

std::optional<QXPropertyVector> QXModuleInfo::Start(ModuleHandle serviceLibrary, CriticalSection* reloginLock) const
{
    if (!HasFunctions(Handle, REQUIRED_EXPORTS) ||
        FindFunction<plugin::InitModule>(Handle, "InitModule")(serviceLibrary) != 0) {
        return std::nullopt;
    }
    if (auto* setAppHandle = FindFunction<plugin::SetAppHandle>(Handle, "SetAppHandle")) {
        setAppHandle(GetSysPropertyPtr(property::MAIN_FORM));
    }
    if (auto* initLock = FindFunction<plugin::InitReloginCriticalSection>(Handle, "InitReloginCriticalSection")) {
        initLock(reloginLock);
    }
    return ServedEntries(Handle);
}

void QXModuleInfo::Call(const QXString& entry) const
{
    if (auto* callFunc = FindFunction<plugin::CallFunc>(Handle, "CallFunc")) {
        callFunc(entry.c_str(), "");
    }
}

void PluginModules::Load(const QXString& name, bool logged)
{
    const QXString path = GetSysProperty(property::ROOT_DIRECTORY) + "\\Plugin\\" + name;
    if (!FileExists(path) || FLoadedNames.contains(name)) {
        return;
    }
    ModuleHandle library = LoadLibrary(path);
    if (library == nullptr) {
        const int error = GetLastError();
        if (logged) {
            WriteErrorLog("Load " + name + " failed, ErrorCode: " + IntToString(error));
        }
        return;
    }
    FModules.push_back({name, library});
    FLoadedNames.insert(name);
    SetSysPropertyPtr("Application." + name, library);
    if (logged) {
        WriteInfoLog("Load " + name + " succeeded.");
    }
}

void PluginModules::Unload()
{
    for (; !FModules.empty(); FModules.pop_back()) {
        FreeLibrary(FModules.back().Handle);
    }
}

} // namespace qx
