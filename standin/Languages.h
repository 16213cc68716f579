// The languages of the stand-in host, each with the settings that have to agree.
#pragma once

#include "common/TDLLWrapper.h"
#include "platform/system/CodePage.h"

#include <algorithm>
#include <string_view>

namespace qx::standin {

struct Language {
    std::string_view Tag;  // on the command line and in the text files
    std::string_view Name; // in the host's properties
    int Charset = 0;
    int CodePage = 0;
};

inline constexpr Language SIMPLIFIED_CHINESE{"zh-CN", "Simplified Chinese", CHARSET_GB, CODE_PAGE_GBK};
inline constexpr Language TRADITIONAL_CHINESE{"zh-TW", "Traditional Chinese", CHARSET_BIG5, CODE_PAGE_BIG5};

// The back end's data are Chinese in any case, and so the code page is too.
inline constexpr Language ENGLISH{"en", "English", CHARSET_ENGLISH, CODE_PAGE_GBK};

inline constexpr Language LANGUAGES[] = {SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH};

// These give null when there is no such language.
inline const Language* LanguageOfTag(std::string_view tag)
{
    const Language* found = std::ranges::find(LANGUAGES, tag, &Language::Tag);
    return found == std::end(LANGUAGES) ? nullptr : found;
}

inline const Language* LanguageOfCharset(int charset)
{
    const Language* found = std::ranges::find(LANGUAGES, charset, &Language::Charset);
    return found == std::end(LANGUAGES) ? nullptr : found;
}

} // namespace qx::standin
