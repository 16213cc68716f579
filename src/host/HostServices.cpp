#include "host/HostServices.h"

#include "host/LibraryBuffers.h"
#include "host/ServiceSlot.h"
#include "host/abi/ServiceLibrary.h"

#include <atomic>
#include <numeric>

namespace qx {
namespace {

namespace service = abi::service;

class SC {
public:
    explicit SC(ModuleHandle library) : FLibrary(library)
    {
        std::array<int, service::ORDINAL_COUNT> ordinals{};
        std::iota(ordinals.begin(), ordinals.end(), 1);
        if (!HasFunctions(library, ordinals)) {
            throw TException("BLSCM01");
        }
    }

private:
    ModuleHandle FLibrary;

public:
    service::GetText* const GetText = FindFunction<service::GetText>(FLibrary, service::GET_TEXT);
    service::SetText* const SetText = FindFunction<service::SetText>(FLibrary, service::SET_TEXT);
    service::ReleaseBuffer* const ReleaseBuffer =
        FindFunction<service::ReleaseBuffer>(FLibrary, service::RELEASE_BUFFER);
    service::GetPointer* const GetPointer = FindFunction<service::GetPointer>(FLibrary, service::GET_POINTER);
    service::SetPointer* const SetPointer = FindFunction<service::SetPointer>(FLibrary, service::SET_POINTER);
    service::Init* const Init = FindFunction<service::Init>(FLibrary, service::INIT);
    service::SetRecordSet* const SetRecordSet = FindFunction<service::SetRecordSet>(FLibrary, service::SET_RECORD_SET);
    service::GetSection* const GetSection = FindFunction<service::GetSection>(FLibrary, service::GET_SECTION);
    service::GetRecordSet* const GetRecordSet = FindFunction<service::GetRecordSet>(FLibrary, service::GET_RECORD_SET);
    service::LookUp* const LookUp = FindFunction<service::LookUp>(FLibrary, service::LOOK_UP);
};

// Shared, so that binding again cannot free the table under a worker.
std::atomic<std::shared_ptr<const SC>> currentTable;

std::shared_ptr<const SC> Table()
{
    std::shared_ptr<const SC> table = currentTable.load();
    if (!table) {
        throw ServiceSlot<SC>::MissingService("SC");
    }
    return table;
}

template <typename Call>
QXString ReadText(Call call)
{
    const std::shared_ptr<const SC> table = Table();
    ReturnedBuffer buffer(table->ReleaseBuffer);
    call(*table, &buffer.Data, &buffer.Length);
    return buffer.Bytes();
}

} // namespace

bool InitSysCommand(ModuleHandle serviceLibrary)
{
    currentTable = std::make_shared<const SC>(serviceLibrary);
    Table()->Init();
    return true;
}

QXString SysCommandGetString(int command, const QXString& name)
{
    return ReadText([&](const SC& sc, char** data, int* length) { sc.GetText(command, data, name.c_str(), length); });
}

int SysCommandSetString(int command, const QXString& name, const QXString& value)
{
    return Table()->SetText(command, name.c_str(), value.c_str(), ByteCount(value));
}

QXString GetSysProperty(const QXString& name)
{
    return SysCommandGetString(service::GET_PROPERTY, name);
}

int GetSysPropertyInt(const QXString& name)
{
    return StrToInteger(GetSysProperty(name));
}

bool GetSysPropertyBool(const QXString& name)
{
    return GetSysProperty(name) == "Y";
}

int SetSysProperty(const QXString& name, const QXString& value)
{
    return SysCommandSetString(service::SET_PROPERTY, name, value);
}

void* GetSysPropertyPtr(const QXString& name)
{
    return Table()->GetPointer(service::GET_POINTER_PROPERTY, name.c_str());
}

int SetSysPropertyPtr(const QXString& name, void* pointer)
{
    return Table()->SetPointer(service::SET_POINTER_PROPERTY, name.c_str(), pointer);
}

void WriteInfoLog(const QXString& text)
{
    SysCommandSetString(service::LOG_INFO, "INFO", text);
}

void WriteErrorLog(const QXString& text)
{
    SysCommandSetString(service::LOG_ERROR, "ERROR", text);
}

void SetSysIniPlus(const QXString& storeKey, const QXIniPlus& recordSet)
{
    Table()->SetRecordSet(service::STORE_RECORD_SET, storeKey.c_str(), recordSet.ToString().c_str());
}

void GetSysIniPlus(const QXString& storeKey, QXIniPlus& recordSet)
{
    recordSet.FromString(ReadText([&](const SC& sc, char** data, int* length) {
        sc.GetRecordSet(service::READ_RECORD_SET, storeKey.c_str(), data, length);
    }));
}

void GetSysSection(const QXString& storeKey, const QXString& section, QXPropertyVector& records)
{
    records.FromString(ReadText([&](const SC& sc, char** data, int* length) {
        sc.GetSection(service::READ_SECTION, storeKey.c_str(), section.c_str(), data, length);
    }));
}

QXString LookupSysTable(const QXString& storeKey, const QXString& section, const QXString& keyField,
                        const QXString& keyValue, const QXString& resultField)
{
    return ReadText([&](const SC& sc, char** data, int* length) {
        sc.LookUp(service::LOOK_UP_VALUE, storeKey.c_str(), section.c_str(), keyField.c_str(), keyValue.c_str(),
                  resultField.c_str(), data, length);
    });
}

} // namespace qx
