// What a plug-in exports, by these names. The host calls them on its UI thread, in this order.
#pragma once

#include "platform/system/CriticalSection.h"
#include "platform/system/Library.h"
#include "platform/ui/desktop/WindowMessages.h"

namespace qx::abi::plugin {

// 0, or -1 after the plug-in has shown why it cannot start.
using InitModule = int(ModuleHandle serviceLibrary);

// These two are optional.
using SetAppHandle = void(WindowHandle mainWindow);
using InitReloginCriticalSection = void(CriticalSection* lock);

// The menu text. For a null pointer the plug-in allocates the buffer, which goes back through FreeBuffer.
using GetConfig = int(char** text);
using FreeBuffer = void(char* buffer);

// The user has picked the entry of the menu text whose record text this is.
using CallFunc = void(const char* entry, const char* unused);

} // namespace qx::abi::plugin
