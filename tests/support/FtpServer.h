// The trial FTP server (standin/ftp-server), which can be told to misbehave, running from its construction on.
#pragma once

#include "support/LocalFtp.h"

#include <chrono>
#include <optional>
#include <vector>

namespace qx {

// File names are patterns with the shell's wildcards.
struct FtpFaults {
    // "PASS" refuses the login, "CWD" the directory; "SIZE" is answered as by a server without it (502)
    std::vector<std::string> RefusedCommands;
    // answered "550 Permission denied.", as by a server whose administrator has denied them
    std::vector<std::string> DeniedCommands;
    std::string IgnoredCommand;           // is never answered
    std::optional<std::string> SizeReply; // the line that answers every SIZE
    int SizeError = 0;                    // SIZE gives a file's size and this many bytes more
    std::string RefusedFiles;
    std::string DroppedFiles;                // the server hangs up in mid-file and keeps the remnant
    std::string StalledFiles;                // the server stops reading in mid-file and keeps the remnant
    std::string LostReplies;                 // the server stores the whole file and hangs up instead of confirming it
    std::string LostFiles;                   // the server stores and confirms the whole file, then removes it
    std::chrono::milliseconds IdleTimeout{}; // the server says 421 and hangs up on a client this silent; 0 is 300 s
    bool KeepsFiles = false;                 // the server refuses to delete a file or to store one over it
    bool RenamesOnCollision = false;         // a file whose name exists is stored as "name.1", "name.2" and so on
};

class FtpServer : public LocalFtp {
public:
    // The faults of its set-up, which a restart without others brings back.
    explicit FtpServer(const FtpFaults& setUp = {});
    ~FtpServer() override;

    // Starts the server anew on the same port with these faults. The files and the list of commands stay.
    void Restart(const FtpFaults& faults);
    void Restart() override { Restart(FSetUp); }

    std::vector<std::string> Commands() const override;

private:
    // False when the server did not start on the site's port.
    bool Start(const FtpFaults& faults);

    FtpFaults FSetUp;
};

} // namespace qx
