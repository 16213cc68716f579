// The language of a control's own messages and captions: the type of the published property Language.
#pragma once

#include "platform/system/CodePage.h"

namespace qx {

enum TLanguageType : int { ltAnsi = 0, ltGB = 1, ltBIG5 = 2 };

// The code page in which the texts of a language are written; English is ASCII, which both contain.
constexpr int CodePageOf(int language)
{
    return language == ltBIG5 ? CODE_PAGE_BIG5 : CODE_PAGE_GBK;
}

} // namespace qx
