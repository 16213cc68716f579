// A real FTP server on the loopback address (standin/ftp-server), running from its construction on.
#pragma once

#include "platform/system/FtpSession.h"
#include "support/TempDir.h"

#include <QProcess>

#include <chrono>
#include <vector>

namespace qx {

// File names are patterns with the shell's wildcards.
struct FtpFaults {
    // "PASS" refuses the login, "CWD" the directory; "SIZE" is answered as by a server without it
    std::vector<std::string> RefusedCommands;
    bool RefusesWith550 = false; // as servers answer a denied command, and not as one without the command (502)
    std::string IgnoredCommand;  // is never answered
    std::string RefusedFiles;
    std::string DroppedFiles;                // the server hangs up in mid-file and keeps the remnant
    std::string StalledFiles;                // the server stops reading in mid-file and keeps the remnant
    std::string LostReplies;                 // the server stores the whole file and hangs up instead of confirming it
    std::string LostFiles;                   // the server stores and confirms the whole file, then removes it
    std::chrono::milliseconds IdleTimeout{}; // the server says 421 and hangs up on a client this silent; 0 is 300 s
    bool KeepsFiles = false;                 // the server refuses to delete a file or to store one over it
    bool RenamesOnCollision = false;         // a file whose name exists is stored as "name.1", "name.2" and so on
};

class FtpServer {
public:
    FtpServer();
    ~FtpServer();

    // Starts the server anew on the same port. The files and the list of commands stay.
    void Restart(const FtpFaults& faults = {});
    void Stop();

    // The account and the directory for report files.
    const FtpSite& Site() const { return FSite; }

    // What that directory holds: the sorted names, and the framework path of one of them.
    std::vector<std::string> Files() const;
    std::string Path(std::string_view name = {}) const;
    // The framework path of a file where the login lands, above that directory.
    std::string LoginPath(std::string_view name) const;

    // Every command that the server has received, "PASS" without the password.
    std::vector<std::string> Commands() const;

private:
    // False when the server did not start on the site's port.
    bool Start(const FtpFaults& faults);

    TempDir FHome;
    FtpSite FSite;
    QProcess FProcess;
};

} // namespace qx
