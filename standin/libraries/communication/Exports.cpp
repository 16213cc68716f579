// The communication library: carries requests over the Line that the host gives it when it logs in.
#include "host/abi/CommLibrary.h"
#include "standin/backend/Line.h"
#include "standin/libraries/Exporting.h"

#include <mutex>
#include <shared_mutex>

namespace qx::standin {
namespace {

namespace comm = abi::comm;

// Shared while a request is under way, so that the line cannot be taken away under it.
std::shared_mutex lineMutex;
Line* line = nullptr;
std::uint32_t ownerThread = 0;

abi::Truth NoConnection(char* error)
{
    return Refuse("No connection to the back end.", error, comm::ERROR_SIZE);
}

} // namespace

extern "C" {

QX_EXPORT comm::Init Ordinal1;
QX_EXPORT comm::Release Ordinal2;
QX_EXPORT comm::Request Ordinal3;
QX_EXPORT comm::ReleaseBuffer Ordinal4;
QX_EXPORT comm::AdoptThread Ordinal14;
QX_EXPORT comm::Test Ordinal17;

abi::Truth Ordinal1(void* context, int /*flag*/, const char* /*text*/, char* error)
{
    if (context == nullptr) {
        return NoConnection(error);
    }
    const std::scoped_lock lock(lineMutex);
    line = static_cast<Line*>(context);
    ownerThread = CurrentThreadId();
    return YES;
}

int Ordinal2()
{
    const std::scoped_lock lock(lineMutex);
    line = nullptr;
    return SUCCEEDED;
}

abi::Truth Ordinal3(const char* functionCode, const char* xml, int /*number*/, char** reply, int* length, char* error)
{
    const std::shared_lock lock(lineMutex);
    std::optional<std::string> answer = line == nullptr ? std::nullopt : line->Exchange(functionCode, xml);
    if (!answer) {
        return NoConnection(error);
    }
    HandOut(std::move(*answer), reply, length);
    return YES;
}

void Ordinal4(char* buffer)
{
    TakeBack(buffer);
}

// All threads share the line, so there is nothing to copy; but only the thread that logged in has a login to give.
abi::Truth Ordinal14(std::uint32_t threadId, char* error)
{
    const std::shared_lock lock(lineMutex);
    return line != nullptr && ownerThread == threadId ? YES
                                                      : Refuse("That thread has no login.", error, comm::ERROR_SIZE);
}

abi::Truth Ordinal17(const char* /*text*/, int /*length*/, char* error)
{
    const std::shared_lock lock(lineMutex);
    return line != nullptr && line->IsUp() ? YES : NoConnection(error);
}

QX_UNSUPPORTED(Ordinal5, NO)
QX_UNSUPPORTED(Ordinal6, NO)
QX_UNSUPPORTED(Ordinal7, NO)
QX_UNSUPPORTED(Ordinal8, NO)
QX_UNSUPPORTED(Ordinal9, NO)
QX_UNSUPPORTED(Ordinal11, NO)
QX_UNSUPPORTED(Ordinal12, NO)
QX_UNSUPPORTED(Ordinal13, NO)
QX_UNSUPPORTED(Ordinal18, NO)
QX_UNSUPPORTED(Ordinal15, FAILED)
QX_UNSUPPORTED(Ordinal16, FAILED)

} // extern "C"

} // namespace qx::standin
