/*
 * Answers calls from one shared LibraryScript and records in it what was asked. A test reaches
 * that object through Script(), sets the results and bytes before a call, and reads the recorded
 * calls afterwards. Most exports note their arguments, then let CommAnswer or LanguageAnswer
 * choose the result and hand out a buffer if the call succeeds. Such buffers stay listed in
 * BuffersOut until Ordinal4 or FreeBuffer takes them back.
 */
#include "host/abi/CommLibrary.h"
#include "host/abi/LanguageLibrary.h"
#include "standin/libraries/Exporting.h"
#include "support/scripted/Script.h"

#include <sstream>

namespace qx {
namespace {

using abi::Truth;
using standin::Counted;

LibraryScript& script = *new LibraryScript; // never freed, so that a buffer that a test leaves out is no leak

// Each argument is formatted in a stream of its own, with "|" before it: Note("Ordinal5", "f", 3)
// records "Ordinal5|f|3". Without arguments the name stands alone.
template <typename... Arguments>
void Note(const char* function, const Arguments&... arguments)
{
    std::ostringstream call;
    ((call << function) << ... << (std::ostringstream() << '|' << arguments).str());
    script.Calls.push_back(call.str());
}

void Give(std::string_view bytes, char** buffer, int* length)
{
    standin::HandOut(bytes, buffer, length);
    // Only after HandOut does *buffer hold the address to remember.
    script.BuffersOut.push_back(*buffer);
}

void Take(const char* buffer)
{
    standin::TakeBack(buffer);
    // The entry is found by address, not by text.
    std::erase(script.BuffersOut, buffer);
}

// The error text is copied whatever the result, so a successful call can carry one too. At most
// ERROR_SIZE bytes are written, and an empty Error leaves the caller's buffer as it was. When the
// call fails, reply and length are not touched. Exports that return no buffer leave out the last
// two arguments.
Truth CommAnswer(char* error, char** reply = nullptr, int* length = nullptr)
{
    script.Error.copy(error, abi::comm::ERROR_SIZE);
    if (reply != nullptr && abi::IsTrue(script.CommResult)) {
        Give(script.Reply, reply, length);
    }
    return script.CommResult;
}

// Here 0 means success, the reverse of CommResult, so only 0 hands out a buffer.
int LanguageAnswer(std::string_view bytes, char** buffer, int* length = nullptr)
{
    if (script.LanguageResult == 0) {
        Give(bytes, buffer, length);
    }
    return script.LanguageResult;
}

// Stands for a conversion that a test can see.
int Swap(std::string_view text, std::string_view from, std::string_view to, char** buffer)
{
    return LanguageAnswer(StrReplace(text, from, to), buffer);
}

} // namespace

// The requests of this shape differ only in the name that they record. The XML is kept apart in
// LastXml, which the next request overwrites, so that the recorded line stays short:
// "Ordinal3|f|2".
#define QX_SCRIPTED_REQUEST(name)                                                                                      \
    QX_EXPORT Truth name(const char* function, const char* xml, int number, char** reply, int* length, char* error)    \
    {                                                                                                                  \
        Note(#name, function, number);                                                                                 \
        script.LastXml = xml;                                                                                          \
        return CommAnswer(error, reply, length);                                                                       \
    }

extern "C" {

// Returns the same address every time. Assigning a new script through it also empties BuffersOut,
// so buffers still out are then no longer listed.
QX_EXPORT LibraryScript* Script()
{
    return &script;
}

QX_EXPORT Truth Ordinal1(void* context, int flag, const char* text, char* error)
{
    // The context is read as text here, so a test has to pass a terminated string for it.
    Note("Ordinal1", static_cast<const char*>(context), flag, text);
    return CommAnswer(error);
}

QX_EXPORT int Ordinal2()
{
    return script.CommResult;
}

QX_SCRIPTED_REQUEST(Ordinal3)
QX_SCRIPTED_REQUEST(Ordinal5)
QX_SCRIPTED_REQUEST(Ordinal6)
QX_SCRIPTED_REQUEST(Ordinal7)

QX_EXPORT void Ordinal4(char* buffer)
{
    Take(buffer);
}

QX_EXPORT Truth Ordinal8(const char* identifier, char** first, int* firstLength, char** second, int* secondLength,
                         char* error)
{
    Note("Ordinal8", identifier);
    // The second buffer echoes the identifier and is given even when CommResult makes the call
    // fail. The caller then has one buffer to hand back, and two after a success.
    Give(identifier, second, secondLength);
    return CommAnswer(error, first, firstLength);
}

QX_EXPORT Truth Ordinal9(const char* first, const char* second, int secondLength, char* result, char* error)
{
    Note("Ordinal9", first, Counted(second, secondLength));
    // The result goes into the caller's own buffer, not one from Give: at most UPLOAD_RESULT_SIZE
    // bytes, without a terminator, and on failure as well.
    script.Reply.copy(result, abi::comm::UPLOAD_RESULT_SIZE);
    return CommAnswer(error);
}

QX_EXPORT Truth Ordinal11(const char* name, char** content, int* length, int number, char* error)
{
    Note("Ordinal11", name, number);
    return CommAnswer(error, content, length);
}

QX_EXPORT Truth Ordinal12(char* error)
{
    Note("Ordinal12");
    return CommAnswer(error);
}

QX_EXPORT Truth Ordinal13(const char* first, const char* second, int secondLength, const char* function,
                          const char* xml, int number, char** reply, int* length, char* error)
{
    Note("Ordinal13", first, Counted(second, secondLength), function, number);
    script.LastXml = xml;
    return CommAnswer(error, reply, length);
}

QX_EXPORT Truth Ordinal14(std::uint32_t threadId, char* error)
{
    Note("Ordinal14", threadId);
    return CommAnswer(error);
}

QX_EXPORT int Ordinal15(int flag, int number, const char* text1, const char* text2, const char* text3,
                        const char* text4, const char* text5, const char* text6, int text6Length, char** result,
                        int* length)
{
    Note("Ordinal15", flag, number, text1, text2, text3, text4, text5, Counted(text6, text6Length));
    // Unlike the calls that go through CommAnswer, this one gives the reply whatever CommResult
    // is, so the caller has a buffer to hand back in either case.
    Give(script.Reply, result, length);
    return script.CommResult;
}

QX_EXPORT int Ordinal16(char* recordText)
{
    // Fills the caller's record without a terminator, cut at INFO_SIZE. CommResult plays no part,
    // and the call is not recorded.
    script.Reply.copy(recordText, abi::comm::INFO_SIZE);
    return 0;
}

QX_EXPORT Truth Ordinal17(const char* text, int length, char* error)
{
    Note("Ordinal17", Counted(text, length));
    return CommAnswer(error);
}

QX_EXPORT Truth Ordinal18(const char* function, const char* xml, int number, const char* first, const char* second,
                          int secondLength, char** reply, int* length, char* error)
{
    Note("Ordinal18", function, number, first, Counted(second, secondLength));
    script.LastXml = xml;
    return CommAnswer(error, reply, length);
}

QX_EXPORT int FreeBuffer(char* buffer)
{
    Take(buffer);
    return 0;
}

QX_EXPORT int GetCurrentCharset(int* charset)
{
    *charset = script.Charset;
    // The charset is written in both cases; only the result tells them apart. 936 gives 0, while 0
    // or a negative number gives 1.
    return script.Charset > 0 ? 0 : 1;
}

QX_EXPORT int GetVCLString(const char* module, int moduleLength, int charset, const char* form, int formLength,
                           char** buffer, int* length)
{
    Note("GetVCLString", Counted(module, moduleLength), charset, Counted(form, formLength));
    return LanguageAnswer(script.Reply, buffer, length);
}

QX_EXPORT int GetString(const char* key, int keyLength, int charset, int kind, bool flag, char** buffer, int* length)
{
    Note("GetString", Counted(key, keyLength), charset, kind, flag);
    return LanguageAnswer(script.Reply, buffer, length);
}

// Fails whatever LanguageResult says and leaves both output arguments alone, but is still
// recorded.
QX_EXPORT int GetMappedString(const char* text, int textLength, int charset, char** /*buffer*/, int* /*length*/)
{
    Note("GetMappedString", Counted(text, textLength), charset);
    return 1;
}

QX_EXPORT int GB2Big5(const char* text, int length, char** buffer)
{
    // The change shows in the text itself, as "gb23" becoming "big5", and Big52GB turns it back.
    // Neither call is recorded.
    return Swap(Counted(text, length), "gb23", "big5", buffer);
}

QX_EXPORT int Big52GB(const char* text, int length, char** buffer)
{
    return Swap(Counted(text, length), "big5", "gb23", buffer);
}

// Ignores what is asked for and gives the same Reply as the string calls, without recording the
// call.
QX_EXPORT int GetImage(const char* /*name*/, int /*nameLength*/, int /*charset*/, int /*size*/, char** buffer,
                       int* length)
{
    return LanguageAnswer(script.Reply, buffer, length);
}

QX_UNSUPPORTED(UnLoad, 1)
QX_UNSUPPORTED(GetLanguageName, 1)
QX_UNSUPPORTED(GetSupportedLanguages, 1)
QX_UNSUPPORTED(SetCurrentLanguage, 1)
QX_UNSUPPORTED(UpdateResourceDB, 1)
QX_UNSUPPORTED(Init, 1)
QX_UNSUPPORTED(GetFieldTransformDef, 1)
QX_UNSUPPORTED(GetFieldDef, 1)
QX_UNSUPPORTED(GetInterfaceDef, 1)
QX_UNSUPPORTED(GetRequestDef, 1)
QX_UNSUPPORTED(GetInterfaceFieldDef, 1)
QX_UNSUPPORTED(GetRequestInterfaceDef, 1)

} // extern "C"

} // namespace qx
