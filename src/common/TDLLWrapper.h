// The client of the host's language library: texts by message code, window texts, images and the conversion between
// GB2312 and Big5. Any thread may call it. An operation that needs the library throws TException while it is not
// loaded. The forms without a character set use the current one.
#pragma once

#include "types/QXIniPlus.h"

#include <span>

namespace qx {

class TGraphic;

constexpr int CHARSET_ENGLISH = 437;
constexpr int CHARSET_GB = 936;
constexpr int CHARSET_BIG5 = 950;

class TDLLWrapper {
public:
    TDLLWrapper() = delete;

    // These return 0 or throw TException. LoadDLLs finds the library through the application's registry key.
    static int LoadDLLs(const char* appName);
    static int LoadDLL(const char* fileName);
    static int UnloadDLLs();
    static bool IsLoaded();
    static void* GetFunctionAddress(const std::string& name);

    static int GetCurrentCharset();

    // A section for each control, of records with "control", "property" and "content". Empty for an unknown form.
    static QXIniPlus GetVCLString(std::string_view module, int charset, std::string_view form);
    static QXIniPlus GetVCLString(std::string_view module, std::string_view form);
    static QXIniPlus GetVCLString(std::string_view form);

    // Takes one counted field off the buffer and returns the bytes used: none when the field is not all there.
    static int ReadBufferField(std::string_view& buffer, const QXString& key, QXProperty& record);

    // The text of a message code, or the key itself. Kind 5 holds the back end's codes.
    static QXString GetString(std::string_view key, int charset, bool flag);
    static QXString GetString(std::string_view key, bool flag);
    static QXString GetKind5String(std::string_view key, int charset, bool flag);
    static QXString GetKind5String(std::string_view key, bool flag);

    // A GB2312 text as the character set shows it.
    static QXString GetMappedString(std::string_view text, int charset);
    static QXString GetMappedString(std::string_view text);

    // As long as the text, or empty on failure.
    static QXString GB2Big5(std::string_view text);
    static QXString Big52GB(std::string_view text);

    // These return 0 for success. An image that does not fit the destination is refused.
    static int GetImage(std::string_view name, int charset, int sizeKind, std::span<char> destination, int* byteCount);
    static int LoadIcon(std::string_view name, int sizeKind, TGraphic& icon);
};

} // namespace qx
