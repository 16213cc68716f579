// The cipher library: reads and writes files under the installation's key.
#include "host/abi/CipherLibrary.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "standin/Layout.h"
#include "standin/cipher/Cipher.h"
#include "standin/libraries/Exporting.h"

#include <mutex>

namespace qx::standin {
namespace {

struct State {
    std::optional<Cipher> Key;
    std::uint32_t OwnerThread = 0;
};

std::mutex stateMutex;
State state;

State CurrentState()
{
    const std::scoped_lock lock(stateMutex);
    return state;
}

} // namespace

extern "C" {

QX_EXPORT abi::cipher::ReleaseBuffer Ordinal4;
QX_EXPORT abi::cipher::Init Ordinal28;
QX_EXPORT abi::cipher::ReadFile Ordinal29;
QX_EXPORT abi::cipher::WriteFile Ordinal30;
QX_EXPORT abi::cipher::AdoptThread Ordinal31;

void Ordinal4(char* buffer)
{
    TakeBack(buffer);
}

int Ordinal28(const char* appName)
{
    const std::scoped_lock lock(stateMutex);
    try {
        state = {Cipher(InstallPath(appName) + layout::KEY), CurrentThreadId()};
        return SUCCEEDED;
    } catch (const Exception&) {
        state = {};
        return FAILED;
    }
}

abi::Truth Ordinal29(const char* fileName, char** buffer, int* length)
{
    const std::optional<Cipher> key = CurrentState().Key;
    const std::optional<std::string> sealed = ReadFile(fileName);
    const std::optional<std::string> plain = key && sealed ? key->Open(*sealed) : std::nullopt;
    if (!plain) {
        return NO;
    }
    HandOut(*plain, buffer, length);
    return YES;
}

abi::Truth Ordinal30(const char* fileName, const char* text, int length)
{
    const std::optional<Cipher> key = CurrentState().Key;
    try {
        return key && WriteFile(fileName, key->Seal(Counted(text, length))) ? YES : NO;
    } catch (const Exception&) {
        return NO;
    }
}

// All threads share the key, so there is nothing to copy; but only the thread that initialised the library has it.
abi::Truth Ordinal31(std::uint32_t threadId, char* error)
{
    const State current = CurrentState();
    return current.Key && current.OwnerThread == threadId
               ? YES
               : Refuse("That thread has no cipher key.", error, abi::cipher::ERROR_SIZE);
}

QX_UNSUPPORTED(Ordinal1, NO)
QX_UNSUPPORTED(Ordinal2, NO)
QX_UNSUPPORTED(Ordinal3, NO)
QX_UNSUPPORTED(Ordinal6, NO)
QX_UNSUPPORTED(Ordinal8, NO)
QX_UNSUPPORTED(Ordinal9, NO)
QX_UNSUPPORTED(Ordinal10, NO)
QX_UNSUPPORTED(Ordinal13, NO)
QX_UNSUPPORTED(Ordinal14, NO)
QX_UNSUPPORTED(Ordinal15, NO)
QX_UNSUPPORTED(Ordinal16, NO)
QX_UNSUPPORTED(Ordinal17, NO)
QX_UNSUPPORTED(Ordinal18, NO)
QX_UNSUPPORTED(Ordinal19, NO)
QX_UNSUPPORTED(Ordinal20, NO)
QX_UNSUPPORTED(Ordinal21, NO)
QX_UNSUPPORTED(Ordinal22, NO)
QX_UNSUPPORTED(Ordinal23, NO)
QX_UNSUPPORTED(Ordinal26, NO)
QX_UNSUPPORTED(Ordinal27, NO)
QX_UNSUPPORTED(Ordinal32, NO)
QX_UNSUPPORTED(Ordinal33, NO)
QX_UNSUPPORTED(Ordinal34, NO)

} // extern "C"

} // namespace qx::standin
