// Enciphered files, through the host's cipher library. A worker calls InitCryptThreadData first.
#pragma once

#include "platform/system/Library.h"
#include "types/QXIniPlus.h"

namespace qx {

// The first call binds the library, or throws "BLCPT01"; every call initialises it with the application's name.
void InitCrypt(ModuleHandle cipherLibrary, const QXString& appName);

// Adopts the given thread's data on the calling one; throws TException with the library's text.
void InitCryptThreadData(std::uint32_t threadId);

// After a failure the text is as it was, and the record set is empty.
bool ReadEncryptFile(const QXString& fileName, QXString& text);
bool LoadEncryptIniPlusFile(const QXString& fileName, QXIniPlus& recordSet);

// Returns the library's result, a truth value.
int WriteEncryptFile(const QXString& fileName, const QXString& text);

} // namespace qx
