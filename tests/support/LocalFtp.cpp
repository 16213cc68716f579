#include "support/LocalFtp.h"

#include "platform/system/Files.h"

#include <QDir>
#include <QRandomGenerator>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace qx {
namespace {

// One byte of this file for each port, locked by the server that has claimed it. A lock on an open file description
// is its own, whoever else in the process opens the file, and goes with the process, however it ends.
std::string PortClaimsFile()
{
    return (QDir::tempPath() + "/quorant-test-ftp-ports").toStdString();
}

} // namespace

LocalFtp::LocalFtp(std::string user) : FSite{.Host = "127.0.0.1", .User = std::move(user), .Directory = "incoming"}
{
    ForceDirectories(Path());
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind, nor the sessions that a server forks.
    FProcess.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

LocalFtp::~LocalFtp()
{
    if (FPortClaim >= 0) {
        close(FPortClaim);
    }
}

void LocalFtp::StartOnAFreePort(const std::function<bool()>& start)
{
    constexpr int LOWEST_PORT = 10'000;
    constexpr int PORTS = 22'000;
    constexpr int ATTEMPTS = 20;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const int port = LOWEST_PORT + QRandomGenerator::global()->bounded(PORTS);
        if (!ClaimPort(port)) {
            continue;
        }
        FSite.Port = port;
        if (start()) {
            return;
        }
    }
    throw std::runtime_error("The FTP server did not start");
}

bool LocalFtp::ClaimPort(int port)
{
    if (FPortClaim < 0) {
        FPortClaim = open(PortClaimsFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (FPortClaim < 0) {
        return true; // without the file, as likely to be free as before there was one
    }
    struct flock claim {};
    claim.l_type = F_UNLCK;
    claim.l_whence = SEEK_SET;
    claim.l_len = 0;
    fcntl(FPortClaim, F_OFD_SETLK, &claim); // an earlier claim of this server
    claim.l_type = F_WRLCK;
    claim.l_start = port;
    claim.l_len = 1;
    return fcntl(FPortClaim, F_OFD_SETLK, &claim) == 0;
}

void LocalFtp::Launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    Stop();
    FProcess.setProcessEnvironment(environment);
    FProcess.start(program, arguments);
}

void LocalFtp::Stop()
{
    if (FProcess.state() != QProcess::NotRunning) {
        // The whole group, with any session that the server forked.
        kill(-static_cast<pid_t>(FProcess.processId()), SIGKILL);
    }
    FProcess.kill();
    FProcess.waitForFinished();
}

std::vector<std::string> LocalFtp::Files() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(Path()))) {
        names.push_back(AnsiPath(entry.path().filename()));
    }
    std::ranges::sort(names);
    return names;
}

std::string LocalFtp::Path(std::string_view name) const
{
    return WithTrailingSeparator(AnsiPath(ServedFolder())) + FSite.Directory + '\\' + std::string(name);
}

std::string LocalFtp::LoginPath(std::string_view name) const
{
    return WithTrailingSeparator(AnsiPath(ServedFolder())) + std::string(name);
}

int LocalFtp::Stores(std::string_view name) const
{
    const std::string store = "STOR " + std::string(name);
    return static_cast<int>(std::ranges::count(Commands(), store));
}

} // namespace qx
