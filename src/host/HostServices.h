// The host's service library: its properties, its log and its store of record sets. Any thread may call it; before
// InitSysCommand every function throws TException. What the host does not have reads as empty or null.
#pragma once

#include "host/HostProperties.h"
#include "platform/system/Library.h"
#include "types/QXIniPlus.h"

namespace qx {

// Binds and initialises the library; throws "BLSCM01" when it lacks a function.
bool InitSysCommand(ModuleHandle serviceLibrary);

QXString SysCommandGetString(int command, const QXString& name);
int SysCommandSetString(int command, const QXString& name, const QXString& value);

QXString GetSysProperty(const QXString& name);
int GetSysPropertyInt(const QXString& name);
bool GetSysPropertyBool(const QXString& name);
int SetSysProperty(const QXString& name, const QXString& value);

void* GetSysPropertyPtr(const QXString& name);
int SetSysPropertyPtr(const QXString& name, void* pointer);

void WriteInfoLog(const QXString& text);
void WriteErrorLog(const QXString& text);

void SetSysIniPlus(const QXString& storeKey, const QXIniPlus& recordSet);
void GetSysIniPlus(const QXString& storeKey, QXIniPlus& recordSet);
void GetSysSection(const QXString& storeKey, const QXString& section, QXPropertyVector& records);

// The result field of the section's record whose key field has the key value.
QXString LookupSysTable(const QXString& storeKey, const QXString& section, const QXString& keyField,
                        const QXString& keyValue, const QXString& resultField);

} // namespace qx
