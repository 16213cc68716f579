// The stand-in host holds its memory as the bank's client does.
#pragma once

namespace qx::standin {

// The client is a 32-bit Windows program whose threads, and every plug-in's, share one heap and reserve a megabyte
// of stack each. Called before any thread starts; it changes nothing where the C library offers no such settings.
void ActAsTheClientProcess();

} // namespace qx::standin
