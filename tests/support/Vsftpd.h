// A real vsftpd on the loopback address, unpacked from its Debian package into the build tree and started on a port of
// its own with a configuration of its own, as the launching user. It takes the anonymous account "ftp", with any
// password, and serves the files of a temporary folder.
#pragma once

#include "support/LocalFtp.h"

namespace qx {

// How the server's administrator has set it up. By default it lets the account store, overwrite, delete and read back.
struct VsftpdSetUp {
    bool KeepsFiles = false;   // refuses to delete a file or to store one over it
    bool DeniesSize = false;   // answers SIZE "550 Permission denied."
    bool HidesUploads = false; // stores uploads unreadable, and will not give them back
};

class Vsftpd : public LocalFtp {
public:
    explicit Vsftpd(const VsftpdSetUp& setUp = {});
    ~Vsftpd() override;

    // Empty when vsftpd can run on this machine; otherwise why it cannot, for a test to skip with.
    static std::string Unavailable();

    void Restart() override;

    // Read from the server's protocol log.
    std::vector<std::string> Commands() const override;

private:
    // False when the server did not start on the site's port.
    bool Start();
    // How many connections the server has logged.
    int Connections() const;

    VsftpdSetUp FSetUp;
};

} // namespace qx
