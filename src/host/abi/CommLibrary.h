// The host's communication library, the only way to the back end. The caller zeroes each error buffer, and hands
// each returned buffer to ReleaseBuffer if the library has one.
#pragma once

#include "host/abi/Truth.h"

#include <cstddef>

namespace qx::abi::comm {

enum Ordinal {
    INIT = 1,
    RELEASE = 2,
    REQUEST = 3,
    RELEASE_BUFFER = 4,
    LOGIN = 5,
    CERT_LOGIN = 6,
    LOGOFF = 7,
    DOWNLOAD_ATTACHMENT = 8,
    UPLOAD_ATTACHMENT = 9,
    GET_FILE = 11,
    DOWNLOAD_PROPERTIES = 12,
    CHECK_USER = 13,
    ADOPT_THREAD = 14,
    REQUEST_EXT = 15,
    GET_INFO = 16,
    TEST = 17,
    CERT_LOGIN_NEW = 18,
};

constexpr int REQUIRED_ORDINALS[] = {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};

constexpr std::size_t ERROR_SIZE = 256;
constexpr std::size_t UPLOAD_RESULT_SIZE = 256;
constexpr std::size_t INFO_SIZE = 1024;

using Init = Truth(void* context, int flag, const char* text, char* error);
using Release = int();
using ReleaseBuffer = void(char* buffer);

// Also the type of LOGIN, CERT_LOGIN and LOGOFF.
using Request = Truth(const char* functionCode, const char* xml, int number, char** reply, int* length, char* error);
using CheckUser = Truth(const char* first, const char* second, int secondLength, const char* functionCode,
                        const char* xml, int number, char** reply, int* length, char* error);
using CertLoginNew = Truth(const char* functionCode, const char* xml, int number, const char* first, const char* second,
                           int secondLength, char** reply, int* length, char* error);

using DownloadAttachment = Truth(const char* identifier, char** first, int* firstLength, char** second,
                                 int* secondLength, char* error);
using UploadAttachment = Truth(const char* first, const char* second, int secondLength, char* result, char* error);
using GetFile = Truth(const char* name, char** content, int* length, int number, char* error);
using DownloadProperties = Truth(char* error);
using AdoptThread = Truth(std::uint32_t threadId, char* error);

// 0 is success.
using RequestExt = int(int flag, int number, const char* text1, const char* text2, const char* text3, const char* text4,
                       const char* text5, const char* text6, int text6Length, char** result, int* length);
using GetInfo = int(char* recordText);
using Test = Truth(const char* text, int length, char* error);

} // namespace qx::abi::comm
