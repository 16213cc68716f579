// What the back end throws to answer a request with an error. The request's changes are undone.
#pragma once

#include "types/QXString.h"

namespace qx::standin {

struct Refusal {
    // An English client shows the language library's text of the code, filled with the parameters, and not the
    // message: every code needs a line in data/Language/MESSAGES.INI.
    QXString Code;
    QXString Message;
    QXString Parameters;
};

} // namespace qx::standin
