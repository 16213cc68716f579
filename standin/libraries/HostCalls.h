// The functions through which the stand-in host, and no plug-in, sets its libraries up. They return 0 for success.
#pragma once

namespace qx::standin::calls {

// "StartServices" of the service library: forgets all properties and record sets.
using StartServices = int(const char* logFile);

// "Init" of the language library and of the common library.
using Init = int(const char* appName);

// Of the language library.
using SetCurrentLanguage = int(int charset);

} // namespace qx::standin::calls
