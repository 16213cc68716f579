#include "common/TDLLWrapper.h"

#include "host/LibraryBuffers.h"
#include "host/SystemInfo.h"
#include "host/abi/LanguageLibrary.h"
#include "platform/system/Library.h"
#include "platform/ui/graphics/Graphic.h"
#include "types/TException.h"

#include <QtEndian>

#include <mutex>

namespace qx {
namespace {

namespace language = abi::language;

constexpr char MODULE_NAME[] = "Quorant";
constexpr std::size_t LARGEST_ICON = 1 << 20;
constexpr int IMAGE_TOO_LARGE = -1;

struct Binding {
    ModuleHandle Library = nullptr;
    std::map<std::string, void*> Functions;
};

// A host may initialise the module again while a worker asks for a text.
std::mutex bindingMutex;
Binding binding;

Binding Rebind(Binding replacement)
{
    const std::scoped_lock lock(bindingMutex);
    return std::exchange(binding, std::move(replacement));
}

template <typename Function>
Function* Find(const std::string& name)
{
    return reinterpret_cast<Function*>(TDLLWrapper::GetFunctionAddress(name));
}

// The bytes that a function returns through its last two arguments; nothing when it fails.
template <typename Function, typename... Arguments>
std::optional<QXString> Fetch(const std::string& name, Arguments... arguments)
{
    Function* function = Find<Function>(name);
    ReturnedBuffer buffer(Find<language::FreeBuffer>("FreeBuffer"));
    if (function(arguments..., &buffer.Data, &buffer.Length) != 0) {
        buffer.Data = nullptr; // a failed call hands nothing over
        return std::nullopt;
    }
    return buffer.Bytes();
}

QXString CodeText(std::string_view key, int charset, bool flag, std::initializer_list<language::TextKind> kinds)
{
    if (IsMessageCode(key)) {
        for (const language::TextKind kind : kinds) {
            auto text = Fetch<language::GetString>("GetString", key.data(), ByteCount(key), charset, kind, flag);
            if (text && !text->empty()) {
                return std::move(*text);
            }
        }
    }
    return key;
}

QXString Convert(const std::string& functionName, std::string_view text)
{
    auto* convert = Find<language::Convert>(functionName);
    ReturnedBuffer buffer(Find<language::FreeBuffer>("FreeBuffer"));
    buffer.Length = ByteCount(text);
    if (convert(text.data(), buffer.Length, &buffer.Data) != 0) {
        buffer.Data = nullptr;
    }
    return buffer.Bytes();
}

} // namespace

int TDLLWrapper::LoadDLLs(const char* appName)
{
    if (appName == nullptr) {
        throw TException("appName is NULL at TDLLWrapper::LoadDLLs.");
    }
    const std::optional<QXString> installPath = ReadInstallPath(appName);
    if (!installPath) {
        throw TException("can't read registry at TDLLWrapper::LoadDLLs.");
    }
    if (installPath->empty()) {
        throw TException("registry is not valid at TDLLWrapper::LoadDLLs.");
    }
    return LoadDLL((*installPath + "Bin\\ldb.dll").c_str());
}

int TDLLWrapper::LoadDLL(const char* fileName)
{
    Binding loaded{LoadLibrary(fileName)};
    if (loaded.Library == nullptr) {
        throw TException("Load library for LDB failed.");
    }
    for (const std::string name : language::REQUIRED_FUNCTIONS) {
        loaded.Functions[name] = FindSymbol(loaded.Library, name);
        if (loaded.Functions[name] == nullptr) {
            FreeLibrary(loaded.Library);
            UnloadDLLs();
            throw TException("Get procaddress failed for: " + name + " in LDB.");
        }
    }
    Rebind(std::move(loaded));
    return 0;
}

int TDLLWrapper::UnloadDLLs()
{
    FreeLibrary(Rebind({}).Library);
    return 0;
}

bool TDLLWrapper::IsLoaded()
{
    const std::scoped_lock lock(bindingMutex);
    return binding.Library != nullptr;
}

void* TDLLWrapper::GetFunctionAddress(const std::string& name)
{
    const std::scoped_lock lock(bindingMutex);
    const auto found = binding.Functions.find(name);
    if (found == binding.Functions.end()) {
        throw TException("Get function address failed for " + name + " in LDB.");
    }
    return found->second;
}

int TDLLWrapper::GetCurrentCharset()
{
    int charset = -1;
    if (Find<language::GetCurrentCharset>("GetCurrentCharset")(&charset) != 0) {
        throw TException("Get current charset failed.");
    }
    return charset;
}

QXIniPlus TDLLWrapper::GetVCLString(std::string_view module, int charset, std::string_view form)
{
    const QXString bytes = Fetch<language::GetVCLString>("GetVCLString", module.data(), ByteCount(module), charset,
                                                         form.data(), ByteCount(form))
                               .value_or("");
    std::string_view rest = bytes;
    QXIniPlus texts;
    QXProperty record;
    while (ReadBufferField(rest, "control", record) > 0 && ReadBufferField(rest, "property", record) > 0 &&
           ReadBufferField(rest, "content", record) > 0) {
        texts[record["control"]].push_back(record);
    }
    return texts;
}

QXIniPlus TDLLWrapper::GetVCLString(std::string_view module, std::string_view form)
{
    return GetVCLString(module, GetCurrentCharset(), form);
}

QXIniPlus TDLLWrapper::GetVCLString(std::string_view form)
{
    return GetVCLString(MODULE_NAME, form);
}

int TDLLWrapper::ReadBufferField(std::string_view& buffer, const QXString& key, QXProperty& record)
{
    constexpr std::size_t COUNT_SIZE = sizeof(quint32);
    if (buffer.size() < COUNT_SIZE) {
        return 0;
    }
    const std::size_t length = qFromLittleEndian<quint32>(buffer.data());
    if (length > buffer.size() - COUNT_SIZE) {
        return 0;
    }
    record.SetValue(key, buffer.substr(COUNT_SIZE, length));
    buffer.remove_prefix(COUNT_SIZE + length);
    return static_cast<int>(COUNT_SIZE + length);
}

QXString TDLLWrapper::GetString(std::string_view key, int charset, bool flag)
{
    return CodeText(key, charset, flag, {language::CLIENT_TEXT, language::BACK_END_TEXT});
}

QXString TDLLWrapper::GetString(std::string_view key, bool flag)
{
    return GetString(key, GetCurrentCharset(), flag);
}

QXString TDLLWrapper::GetKind5String(std::string_view key, int charset, bool flag)
{
    return CodeText(key, charset, flag, {language::BACK_END_TEXT});
}

QXString TDLLWrapper::GetKind5String(std::string_view key, bool flag)
{
    return GetKind5String(key, GetCurrentCharset(), flag);
}

QXString TDLLWrapper::GetMappedString(std::string_view text, int charset)
{
    if (charset == CHARSET_GB) {
        return text;
    }
    if (auto mapped = Fetch<language::GetMappedString>("GetMappedString", text.data(), ByteCount(text), charset)) {
        return std::move(*mapped);
    }
    return charset == CHARSET_BIG5 ? GB2Big5(text) : QXString(text);
}

QXString TDLLWrapper::GetMappedString(std::string_view text)
{
    return GetMappedString(text, GetCurrentCharset());
}

QXString TDLLWrapper::GB2Big5(std::string_view text)
{
    return Convert("GB2Big5", text);
}

QXString TDLLWrapper::Big52GB(std::string_view text)
{
    return Convert("Big52GB", text);
}

int TDLLWrapper::GetImage(std::string_view name, int charset, int sizeKind, std::span<char> destination, int* byteCount)
{
    auto* getImage = Find<language::GetImage>("GetImage");
    ReturnedBuffer buffer(Find<language::FreeBuffer>("FreeBuffer"));
    if (const int result = getImage(name.data(), ByteCount(name), charset, sizeKind, &buffer.Data, &buffer.Length);
        result != 0) {
        buffer.Data = nullptr;
        return result;
    }
    if (buffer.Bytes().size() > destination.size()) {
        return IMAGE_TOO_LARGE;
    }
    *byteCount = static_cast<int>(buffer.Bytes().copy(destination.data(), destination.size()));
    return 0;
}

int TDLLWrapper::LoadIcon(std::string_view name, int sizeKind, TGraphic& icon)
{
    std::vector<char> bytes(LARGEST_ICON);
    int count = 0;
    const int result = GetImage(name, GetCurrentCharset(), sizeKind, bytes, &count);
    if (result == 0 && count != 0) {
        icon.LoadFromBytes({bytes.data(), static_cast<std::size_t>(count)});
    }
    return result;
}

} // namespace qx
