// The servers that the delivery tests run against, for tables of test cases: the trial server, and vsftpd in each
// set-up that its administrators choose.
#pragma once

#include "support/FtpServer.h"
#include "support/Vsftpd.h"

#include <memory>
#include <optional>

namespace qx {

struct FtpServerKind {
    std::string Name;
    std::optional<FtpFaults> Trial; // the trial server's set-up, or none for vsftpd
    VsftpdSetUp Vsftpd{};

    // Empty when the server can run on this machine; otherwise why not, for a test to skip with.
    std::string Unavailable() const { return Trial ? std::string() : qx::Vsftpd::Unavailable(); }
    std::unique_ptr<LocalFtp> Start() const
    {
        return Trial ? std::unique_ptr<LocalFtp>(std::make_unique<FtpServer>(*Trial))
                     : std::unique_ptr<LocalFtp>(std::make_unique<qx::Vsftpd>(Vsftpd));
    }
    bool KeepsFiles() const { return Trial ? Trial->KeepsFiles : Vsftpd.KeepsFiles; }
};

inline void PrintTo(const FtpServerKind& kind, std::ostream* out)
{
    *out << kind.Name;
}

inline const FtpServerKind TRIAL_SERVER{"Trial", FtpFaults{}};

// The trial server, then vsftpd: plain; without overwrite and delete; without SIZE; without SIZE, overwrite and delete;
// and a drop box whose uploads cannot be read back.
inline const FtpServerKind FTP_SERVER_KINDS[] = {
    TRIAL_SERVER,
    {"Vsftpd", std::nullopt},
    {"VsftpdKeepingFiles", std::nullopt, {.KeepsFiles = true}},
    {"VsftpdDenyingSize", std::nullopt, {.DeniesSize = true}},
    {"VsftpdDenyingSizeKeepingFiles", std::nullopt, {.KeepsFiles = true, .DeniesSize = true}},
    {"VsftpdHidingUploads", std::nullopt, {.HidesUploads = true}},
};

} // namespace qx
