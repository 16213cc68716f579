// A plug-in that follows a script. It is built whole, without the optional exports, and without a required one.
#include "support/plugin/PluginScript.h"

#include <cstring>

#pragma GCC visibility push(default)
extern "C" {

// Exported as a data symbol, so a test that loads the plug-in reads and sets this very object, and
// the functions below use it too.
__attribute__((visibility("default"))) qx::PluginScript Script;

int InitModule(void* serviceLibrary)
{
    Script.Calls.emplace_back("InitModule");
    Script.Handles.push_back(serviceLibrary);
    // An empty std::function throws when called, hence the check.
    return Script.OnInit ? Script.OnInit() : 0;
}

int GetConfig(char** text)
{
    Script.Calls.emplace_back("GetConfig");
    // The caller's pointer must come in null to receive a menu; otherwise it stays as it was. The
    // copy comes from strdup, which is why FreeBuffer releases it with std::free.
    if (Script.Menu && *text == nullptr) {
        *text = strdup(Script.Menu->c_str());
    }
    return 0;
}

void CallFunc(const char* entry, const char* second)
{
    // Nothing separates the two texts: "a" and "b" are noted as "CallFunc ab".
    Script.Calls.push_back(std::string("CallFunc ") + entry + second);
}

#ifndef QX_PLUGIN_incomplete
void FreeBuffer(char* buffer)
{
    Script.Calls.emplace_back("FreeBuffer");
    std::free(buffer);
}
#endif

#ifdef QX_PLUGIN_whole
void SetAppHandle(void* mainWindow)
{
    Script.Calls.emplace_back("SetAppHandle");
    Script.Handles.push_back(mainWindow);
}

void InitReloginCriticalSection(void* lock)
{
    Script.Calls.emplace_back("InitReloginCriticalSection");
    Script.Handles.push_back(lock);
}
#endif

} // extern "C"
#pragma GCC visibility pop
