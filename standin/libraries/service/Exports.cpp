// The service library: the host's properties, its log and its store of record sets.
#include "host/abi/ServiceLibrary.h"
#include "platform/system/Clock.h"
#include "platform/system/CodePage.h"
#include "standin/libraries/Exporting.h"
#include "standin/libraries/HostCalls.h"
#include "types/QXIniPlus.h"

#include <mutex>

namespace qx::standin {
namespace {

namespace service = abi::service;

// One process-wide state serves every caller. Pointers holds bare addresses that nothing here
// frees, and Store keeps each record set already parsed, under the key it was stored with.
struct State {
    QXString LogFile;
    QXProperty Texts;
    QXMap<QXString, void*> Pointers;
    QXMap<QXString, QXIniPlus> Store;
};

// Each export that touches the state takes this lock for its whole body or from its first use of
// the state. Stored, Answer and Log rely on their caller holding it: the mutex is not recursive,
// so locking again in them would deadlock.
std::mutex stateMutex;
State state;

// An unknown key yields one shared empty set, so asking never adds an entry as operator[] would.
// The reference may point into the store, so it must not be used after the lock is released.
const QXIniPlus& Stored(std::string_view storeKey)
{
    static const QXIniPlus none;
    const auto found = state.Store.find(storeKey);
    return found == state.Store.end() ? none : found->second;
}

// Empty text counts as failure and leaves buffer and length untouched, so a caller cannot tell a
// missing property from an empty one. What is handed out comes back through Ordinal9.
int Answer(std::string_view text, char** buffer, int* length)
{
    if (text.empty()) {
        return FAILED;
    }
    HandOut(text, buffer, length);
    return SUCCEEDED;
}

int Log(std::string_view level, std::string_view text)
{
    // The parts are joined in the ANSI code page and converted in one go, so level and text must
    // both be in it.
    const std::string line = FormatDateTime("yyyy-mm-dd hh:nn:ss ", Now()).append(level).append(" ").append(text);
    return AppendFile(state.LogFile, AnsiToUtf8(line) + '\n') ? SUCCEEDED : FAILED;
}

} // namespace

extern "C" {

// These declarations take their signatures from the shared headers. A definition below with other
// parameters would clash with its declaration and not compile.
QX_EXPORT calls::StartServices StartServices;
QX_EXPORT service::GetText Ordinal3;
QX_EXPORT service::SetText Ordinal4;
QX_EXPORT service::ReleaseBuffer Ordinal9;
QX_EXPORT service::GetPointer Ordinal11;
QX_EXPORT service::SetPointer Ordinal12;
QX_EXPORT service::Init Ordinal13;
QX_EXPORT service::SetRecordSet Ordinal16;
QX_EXPORT service::GetSection Ordinal18;
QX_EXPORT service::GetRecordSet Ordinal19;
QX_EXPORT service::LookUp Ordinal20;

int StartServices(const char* logFile)
{
    const std::scoped_lock lock(stateMutex);
    // Assigning a whole new State also drops the properties, pointers and record sets of an
    // earlier start.
    state = {.LogFile = logFile};
    return SUCCEEDED;
}

int Ordinal3(int command, char** buffer, const char* name, int* length)
{
    const std::scoped_lock lock(stateMutex);
    return command == service::GET_PROPERTY ? Answer(state.Texts.ValueView(name), buffer, length) : FAILED;
}

int Ordinal4(int command, const char* name, const char* value, int length)
{
    const std::scoped_lock lock(stateMutex);
    switch (command) {
    case service::SET_PROPERTY:
        state.Texts.SetValue(name, Counted(value, length));
        return SUCCEEDED;
    case service::LOG_INFO:
    case service::LOG_ERROR:
        // For the log commands the name argument carries the level, not the name of a property.
        return Log(name, Counted(value, length));
    default:
        return FAILED;
    }
}

void Ordinal9(char* buffer)
{
    // Needs no lock, as it does not touch the state.
    TakeBack(buffer);
}

void* Ordinal11(int command, const char* name)
{
    const std::scoped_lock lock(stateMutex);
    // A null result may mean another command, an unknown name or a pointer stored as null.
    const auto found = state.Pointers.find(name);
    return command == service::GET_POINTER_PROPERTY && found != state.Pointers.end() ? found->second : nullptr;
}

int Ordinal12(int command, const char* name, void* value)
{
    if (command != service::SET_POINTER_PROPERTY) {
        return FAILED;
    }
    const std::scoped_lock lock(stateMutex);
    // A second call with the same name replaces the pointer. What it points to must live as long
    // as Ordinal11 may give it out.
    state.Pointers[name] = value;
    return SUCCEEDED;
}

// Every module calls this, and all of them share the one state.
void Ordinal13() {}

int Ordinal16(int command, const char* storeKey, const char* text)
{
    if (command != service::STORE_RECORD_SET) {
        return FAILED;
    }
    const std::scoped_lock lock(stateMutex);
    state.Store[storeKey].FromString(text);
    return SUCCEEDED;
}

int Ordinal18(int command, const char* storeKey, const char* section, char** buffer, int* length)
{
    if (command != service::READ_SECTION) {
        return FAILED;
    }
    const std::scoped_lock lock(stateMutex);
    // A section whose records come to empty text is answered FAILED, not with an empty buffer.
    return Answer(Stored(storeKey).Records(section).ToString(), buffer, length);
}

int Ordinal19(int command, const char* storeKey, char** buffer, int* length)
{
    const std::scoped_lock lock(stateMutex);
    return command == service::READ_RECORD_SET ? Answer(Stored(storeKey).ToString(), buffer, length) : FAILED;
}

int Ordinal20(int command, const char* storeKey, const char* section, const char* keyField, const char* keyValue,
              const char* resultField, char** buffer, int* length)
{
    const std::scoped_lock lock(stateMutex);
    const QXPropertyVector& records = Stored(storeKey).Records(section);
    // The index is negative when no record matches, so it must be tested before records is
    // indexed.
    const int found = records.Find(keyField, keyValue);
    if (command != service::LOOK_UP_VALUE || found < 0) {
        return FAILED;
    }
    return Answer(records[found].ValueView(resultField), buffer, length);
}

// With the ordinals defined above, these fill the numbers 1 to 22 without a gap.
QX_UNSUPPORTED(Ordinal1, FAILED)
QX_UNSUPPORTED(Ordinal2, FAILED)
QX_UNSUPPORTED(Ordinal5, FAILED)
QX_UNSUPPORTED(Ordinal6, FAILED)
QX_UNSUPPORTED(Ordinal7, FAILED)
QX_UNSUPPORTED(Ordinal8, FAILED)
QX_UNSUPPORTED(Ordinal10, FAILED)
QX_UNSUPPORTED(Ordinal14, FAILED)
QX_UNSUPPORTED(Ordinal15, FAILED)
QX_UNSUPPORTED(Ordinal17, FAILED)
QX_UNSUPPORTED(Ordinal21, FAILED)
QX_UNSUPPORTED(Ordinal22, FAILED)

} // extern "C"

} // namespace qx::standin
