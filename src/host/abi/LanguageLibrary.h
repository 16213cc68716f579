// The host's language library, "Bin\ldb.dll". Functions are found by name and return 0 for success; texts are counted,
// not terminated; returned buffers go back through FreeBuffer.
#pragma once

#include "host/abi/Truth.h"

namespace qx::abi::language {

// In the order in which a missing one is reported.
constexpr const char* REQUIRED_FUNCTIONS[] = {"FreeBuffer",
                                              "UnLoad",
                                              "GetCurrentCharset",
                                              "GetLanguageName",
                                              "GetSupportedLanguages",
                                              "SetCurrentLanguage",
                                              "GetVCLString",
                                              "GetString",
                                              "GetMappedString",
                                              "UpdateResourceDB",
                                              "GB2Big5",
                                              "Big52GB",
                                              "Init",
                                              "GetFieldTransformDef",
                                              "GetImage",
                                              "GetFieldDef",
                                              "GetInterfaceDef",
                                              "GetRequestDef",
                                              "GetInterfaceFieldDef",
                                              "GetRequestInterfaceDef"};

enum TextKind { CLIENT_TEXT = 1, BACK_END_TEXT = 5 };
enum ImageSize { IMAGE_16 = 1, IMAGE_32 = 2 };

using FreeBuffer = int(char* buffer);
using GetCurrentCharset = int(int* charset);

// The buffer holds records of control, property and content; each field is a 32-bit little-endian count and bytes.
using GetVCLString = int(const char* module, int moduleLength, int charset, const char* form, int formLength,
                         char** buffer, int* length);
using GetString = int(const char* key, int keyLength, int charset, int kind, bool flag, char** buffer, int* length);
using GetMappedString = int(const char* text, int textLength, int charset, char** buffer, int* length);

// GB2Big5 and Big52GB. The buffer is as long as the text.
using Convert = int(const char* text, int length, char** buffer);
using GetImage = int(const char* name, int nameLength, int charset, int size, char** buffer, int* length);

} // namespace qx::abi::language
