// Texts in the current language and character set. Any thread may call it. The flag is false for the text of an error
// and true for everything else. Until the language library is loaded every text stays as it is, so that a failed
// start-up can still be shown.
#pragma once

#include "types/QXString.h"

namespace qx {

// The text of a message code; any other text stays. Kind 5 holds the back end's codes.
QXString GetCodeText(std::string_view text, bool flag = true);
QXString GetKind5CodeText(std::string_view text, bool flag = true);

// A GB2312 text in the current character set. Mapping a text twice garbles it.
QXString GetMappedText(std::string_view text);

// GetCodeText for a message code, GetMappedText for any other text.
QXString TranslateText(std::string_view text, bool flag = true);

} // namespace qx
