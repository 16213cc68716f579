// An FTP server on the loopback address that a test starts and looks into, whichever program serves it: the trial
// server (FtpServer) or a real one (Vsftpd). A test body written against this face runs against either.
#pragma once

#include "platform/system/FtpSession.h"
#include "support/TempDir.h"

#include <QProcess>

#include <functional>
#include <string>
#include <vector>

namespace qx {

class LocalFtp {
public:
    LocalFtp(const LocalFtp&) = delete;
    LocalFtp& operator=(const LocalFtp&) = delete;
    virtual ~LocalFtp();

    // Starts the server anew on the same port, as it was set up, without the faults of an earlier start. The files and
    // the list of commands stay.
    virtual void Restart() = 0;
    void Stop();

    // The account and the directory for report files.
    const FtpSite& Site() const { return FSite; }

    // What that directory holds: the sorted names, and the framework path of one of them.
    std::vector<std::string> Files() const;
    std::string Path(std::string_view name = {}) const;
    // The framework path of a file where the login lands, above that directory.
    std::string LoginPath(std::string_view name) const;

    // Every command that the server has received, in order, "PASS" without the password where it shows.
    virtual std::vector<std::string> Commands() const = 0;
    // How often the server was asked to store a file of that name.
    int Stores(std::string_view name) const;

protected:
    explicit LocalFtp(std::string user);

    // Tries ports below those that the system lends to outgoing connections, which could take one while the server is
    // stopped between two of a test's restarts, until start succeeds on one. The port is claimed for as long as this
    // object lives, so that no other test's server takes it between two restarts. Throws when none does.
    void StartOnAFreePort(const std::function<bool()>& start);
    // Stops the server, then starts the program, which must end with the test.
    void Launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    // The folder where the login lands.
    std::filesystem::path ServedFolder() const { return FHome.Native() / "served"; }

    TempDir FHome;
    FtpSite FSite;
    QProcess FProcess;

private:
    bool ClaimPort(int port);

    int FPortClaim = -1; // the open file that holds the claim
};

} // namespace qx
