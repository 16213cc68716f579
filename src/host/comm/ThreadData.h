// The host's cipher and communication libraries keep their login for each thread.
#pragma once

#include "host/QXCrypt.h"
#include "host/Services.h"
#include "host/comm/TQXCom.h"

namespace qx {

// Lets the calling thread use both as the given thread does. Throws TException.
inline void AdoptThreadData(std::uint32_t threadId)
{
    InitCryptThreadData(threadId);
    QXCom().InitThreadGlobalData(threadId);
}

} // namespace qx
