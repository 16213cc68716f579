// The host's service library: properties, log and the store of record sets. All of ordinals 1 to 22 must exist.
// A buffer that it returns is null for "nothing", needs no terminator, and goes back through ReleaseBuffer.
#pragma once

#include "host/abi/Truth.h"

namespace qx::abi::service {

constexpr int ORDINAL_COUNT = 22;

enum Ordinal {
    GET_TEXT = 3,
    SET_TEXT = 4,
    RELEASE_BUFFER = 9,
    GET_POINTER = 11,
    SET_POINTER = 12,
    INIT = 13,
    SET_RECORD_SET = 16,
    GET_SECTION = 18,
    GET_RECORD_SET = 19,
    LOOK_UP = 20,
};

// The first argument of every function but Init and ReleaseBuffer.
enum Command {
    SET_PROPERTY = 5,
    GET_PROPERTY = 6,
    SET_POINTER_PROPERTY = 8,
    GET_POINTER_PROPERTY = 9,
    LOG_INFO = 11,
    LOG_ERROR = 13,
    STORE_RECORD_SET = 15,
    READ_RECORD_SET = 16,
    READ_SECTION = 18,
    LOOK_UP_VALUE = 19,
};

using GetText = int(int command, char** buffer, const char* name, int* length);
using SetText = int(int command, const char* name, const char* value, int length);
using ReleaseBuffer = void(char* buffer);
using GetPointer = void*(int command, const char* name);
using SetPointer = int(int command, const char* name, void* value);
using Init = void();
using SetRecordSet = int(int command, const char* storeKey, const char* text);
using GetSection = int(int command, const char* storeKey, const char* section, char** buffer, int* length);
using GetRecordSet = int(int command, const char* storeKey, char** buffer, int* length);
using LookUp = int(int command, const char* storeKey, const char* section, const char* keyField, const char* keyValue,
                   const char* resultField, char** buffer, int* length);

} // namespace qx::abi::service
