// The functions through which the host drives the plug-in (see host/abi/Plugin.h). No exception leaves them.
#include "common/Messages.h"
#include "host/Framework.h"
#include "host/abi/Plugin.h"
#include "module/Commands.h"
#include "platform/ui/model/Application.h"
#include "report/core/Directories.h"
#include "types/Export.h"

#include <algorithm>

namespace qx {

extern "C" {

// Declared by their agreed types, so that a definition that differs does not compile.
QX_EXPORT abi::plugin::InitModule InitModule;
QX_EXPORT abi::plugin::SetAppHandle SetAppHandle;
QX_EXPORT abi::plugin::GetConfig GetConfig;
QX_EXPORT abi::plugin::FreeBuffer FreeBuffer;
QX_EXPORT abi::plugin::CallFunc CallFunc;

int InitModule(ModuleHandle serviceLibrary)
{
    const bool located = RunOrShowError([] {
        // Workers may be reading the path when a host initialises the module again.
        if (ModuleDataPath.empty()) {
            ModuleDataPath = InstallDataDirectory();
        }
    });
    return located ? InitFramework(serviceLibrary) : -1;
}

void SetAppHandle(WindowHandle mainWindow)
{
    Application().SetHandle(mainWindow);
}

int GetConfig(char** text)
{
    RunOrShowError([text] {
        const QXString menu = MenuText();
        const std::size_t size = menu.size() + 1;
        if (*text == nullptr) {
            *text = new char[size];
        }
        std::copy_n(menu.c_str(), size, *text);
    });
    return 0;
}

void FreeBuffer(char* buffer)
{
    delete[] buffer;
}

void CallFunc(const char* entry, const char* /*unused*/)
{
    if (entry != nullptr) {
        RunOrShowError([entry] { RunCommand(StrToInteger(QXProperty(entry).ValueView("COMMAND"))); });
    }
}

} // extern "C"

} // namespace qx
