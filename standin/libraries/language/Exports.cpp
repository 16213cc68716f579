// The language library: the current character set, texts and images, and the conversion between GBK and Big5.
#include "host/abi/LanguageLibrary.h"
#include "platform/system/Exception.h"
#include "standin/Languages.h"
#include "standin/Layout.h"
#include "standin/libraries/Exporting.h"
#include "standin/libraries/HostCalls.h"
#include "standin/libraries/language/ChineseScripts.h"
#include "standin/libraries/language/Texts.h"

#include <atomic>
#include <memory>

namespace qx::standin {
namespace {

namespace language = abi::language;

std::atomic<int> currentCharset = CHARSET_GB;
std::atomic<std::shared_ptr<const Texts>> currentTexts;

// Hands out what the look-up gives, if anything.
template <typename LookUp>
int Answer(char** buffer, int* length, LookUp lookUp)
{
    const std::shared_ptr<const Texts> texts = currentTexts;
    const std::optional<std::string> found = texts ? lookUp(*texts) : std::nullopt;
    if (!found) {
        return FAILED;
    }
    HandOut(*found, buffer, length);
    return SUCCEEDED;
}

int Convert(std::string (*convert)(std::string_view), std::string_view text, char** buffer, int* length = nullptr)
{
    try {
        HandOut(convert(text), buffer, length);
        return SUCCEEDED;
    } catch (const Exception&) {
        return FAILED;
    }
}

} // namespace

extern "C" {

QX_EXPORT calls::Init Init;
QX_EXPORT calls::SetCurrentLanguage SetCurrentLanguage;
QX_EXPORT language::GetCurrentCharset GetCurrentCharset;
QX_EXPORT language::FreeBuffer FreeBuffer;
QX_EXPORT language::GetString GetString;
QX_EXPORT language::GetVCLString GetVCLString;
QX_EXPORT language::GetImage GetImage;
QX_EXPORT language::GetMappedString GetMappedString;
QX_EXPORT language::Convert GB2Big5;
QX_EXPORT language::Convert Big52GB;

int Init(const char* appName)
{
    try {
        currentTexts = std::make_shared<const Texts>(InstallPath(appName) + layout::LANGUAGE);
        return SUCCEEDED;
    } catch (const Exception&) {
        return FAILED;
    }
}

int SetCurrentLanguage(int charset)
{
    if (LanguageOfCharset(charset) == nullptr) {
        return FAILED;
    }
    currentCharset = charset;
    return SUCCEEDED;
}

int GetCurrentCharset(int* charset)
{
    *charset = currentCharset;
    return SUCCEEDED;
}

int FreeBuffer(char* buffer)
{
    TakeBack(buffer);
    return SUCCEEDED;
}

int GetString(const char* key, int keyLength, int charset, int kind, bool /*flag*/, char** buffer, int* length)
{
    return Answer(buffer, length,
                  [&](const Texts& texts) { return texts.Message(Counted(key, keyLength), charset, kind); });
}

int GetVCLString(const char* module, int moduleLength, int charset, const char* form, int formLength, char** buffer,
                 int* length)
{
    return Answer(buffer, length, [&](const Texts& texts) {
        return texts.Window(Counted(module, moduleLength), Counted(form, formLength), charset);
    });
}

int GetImage(const char* name, int nameLength, int /*charset*/, int size, char** buffer, int* length)
{
    return Answer(buffer, length, [&](const Texts& texts) { return texts.Image(Counted(name, nameLength), size); });
}

// Names that the windows compare and put into reports pass through here, so they are never translated into English.
int GetMappedString(const char* text, int textLength, int charset, char** buffer, int* length)
{
    return charset == CHARSET_BIG5 ? Convert(GbkToBig5, Counted(text, textLength), buffer, length) : FAILED;
}

int GB2Big5(const char* text, int length, char** buffer)
{
    return Convert(GbkToBig5, Counted(text, length), buffer);
}

int Big52GB(const char* text, int length, char** buffer)
{
    return Convert(Big5ToGbk, Counted(text, length), buffer);
}

QX_UNSUPPORTED(UnLoad, FAILED)
QX_UNSUPPORTED(GetLanguageName, FAILED)
QX_UNSUPPORTED(GetSupportedLanguages, FAILED)
QX_UNSUPPORTED(UpdateResourceDB, FAILED)
QX_UNSUPPORTED(GetFieldTransformDef, FAILED)
QX_UNSUPPORTED(GetFieldDef, FAILED)
QX_UNSUPPORTED(GetInterfaceDef, FAILED)
QX_UNSUPPORTED(GetRequestDef, FAILED)
QX_UNSUPPORTED(GetInterfaceFieldDef, FAILED)
QX_UNSUPPORTED(GetRequestInterfaceDef, FAILED)

} // extern "C"

} // namespace qx::standin
