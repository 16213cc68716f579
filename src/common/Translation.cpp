/*
 * Looks message codes up in the language library and maps other texts to the current character
 * set. Each route asks IsLoaded first, because the library calls throw while it is not loaded.
 */
#include "common/Translation.h"

#include "common/TDLLWrapper.h"
#include "types/TException.h"

namespace qx {

QXString GetCodeText(std::string_view text, bool flag)
{
    // The library's flag has the opposite sense, so the default true arrives there as false.
    return IsMessageCode(text) && TDLLWrapper::IsLoaded() ? TDLLWrapper::GetString(text, !flag) : QXString(text);
}

QXString GetKind5CodeText(std::string_view text, bool flag)
{
    return IsMessageCode(text) && TDLLWrapper::IsLoaded() ? TDLLWrapper::GetKind5String(text, !flag) : QXString(text);
}

QXString GetMappedText(std::string_view text)
{
    return TDLLWrapper::IsLoaded() ? TDLLWrapper::GetMappedString(text) : QXString(text);
}

QXString TranslateText(std::string_view text, bool flag)
{
    return IsMessageCode(text) ? GetCodeText(text, flag) : GetMappedText(text);
}

} // namespace qx
