// The steps of the platform's file and FTP calls at which a fault can strike: each call that writes, syncs, renames or
// removes a file, and each command to an FTP server, asks the seam first. The standard service lets every step go
// through; the stand-in host replaces it to fail or end the process at one step of a run, as a full disk, a broken
// line or a power cut would. Any thread.
#pragma once

#include "platform/system/Seam.h"

#include <string_view>

namespace qx {

enum class IoStep {
    Open,      // a file is created or opened for writing
    Write,     // bytes are written to it
    Sync,      // a file or a directory is synced
    Rename,    // a file takes its final name
    Remove,    // a file is removed
    FtpCommand // a request to the FTP server: logging in, a put, a size, a read or a deletion
};

class IoFaults {
public:
    virtual ~IoFaults() = default;

    // False makes the step fail as the system would have it fail, with nothing done. The target is the file's path
    // or the command's file name, for a message; it may be empty.
    virtual bool Allow(IoStep step, std::string_view target) = 0;
};

Seam<IoFaults>& IoFaultSeam();

// The seam's answer for the step.
inline bool AllowIo(IoStep step, std::string_view target = {})
{
    return IoFaultSeam()->Allow(step, target);
}

} // namespace qx
