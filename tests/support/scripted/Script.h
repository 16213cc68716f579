// What the scripted library answers, and what it has been asked. That library plays the communication and the language
// library where the stand-in's are too well behaved: it can give any bytes and any result, and shows its arguments.
#pragma once

#include <string>
#include <vector>

namespace qx {

struct LibraryScript {
    int CommResult = 1;
    int LanguageResult = 0;
    int Charset = 936;
    std::string Reply; // returned in a buffer, unless the call fails
    std::string Error; // copied to the error buffer without a terminator

    std::vector<std::string> Calls; // the function and its arguments, joined by "|"
    std::string LastXml;
    std::vector<const char*> BuffersOut; // not yet handed back
};

// The library's export "Script".
using GetLibraryScript = LibraryScript*();

} // namespace qx
