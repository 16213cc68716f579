// The plug-in's entries in the host's menu and the windows that they open. UI thread only.
#pragma once

#include "types/QXString.h"

namespace qx {

// A record-set text, in GBK whatever the user's language is.
QXString MenuText();

// Opens a further instance of the command's window; an unknown command does nothing.
void RunCommand(int command);

} // namespace qx
