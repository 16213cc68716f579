// The framework's error. It is unrelated to the platform's Exception: code that must stop both catches each.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// Visible, since a host's library may throw it into the plug-in.
class QX_EXPORT TException {
public:
    explicit TException(QXString message) : Message(std::move(message)) {}

    // A plain text, a message code ("BLCOM02"), a code with parameters ("BLXPP10  ;1 ;KEY") or a "%SERVER%" reply.
    QXString Message;
};

// A text counts as a code of the language library by its shape alone: seven bytes, then nothing or a blank.
constexpr bool IsMessageCode(std::string_view text)
{
    constexpr std::size_t CODE_LENGTH = 7;
    return text.size() == CODE_LENGTH || (text.size() > CODE_LENGTH && text[CODE_LENGTH] == ' ');
}

} // namespace qx
