// The components' own messages and captions in three languages, independent of the host's language library.
// Any thread may call it.
#pragma once

#include "components/edit/LanguageType.h"
#include "types/QXString.h"

#include <QString>

namespace qx {

// The text in the language's own code page, whatever the current one is. Empty for a code that the pool lacks;
// "unknown message code:" and the code for a number that is no TLanguageType.
QXString GetMsgByCode(std::string_view code, int language);

// The same text decoded, ready to be shown.
QString PooledText(std::string_view code, int language);

// The same text in the current code page, for a message.
QXString PooledString(std::string_view code, int language);

// The code, a blank and that text.
QXString CodedMessage(std::string_view code, int language);

} // namespace qx
