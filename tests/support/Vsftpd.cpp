/*
 * Writes a configuration file for the real vsftpd, runs the program from its unpacked folder and
 * learns from its protocol log what it did. The constructor throws when the program is
 * unavailable, then tries ports through the base class; each try, like each Restart, goes through
 * Start. The log stays in the home folder across restarts, and both the check that the server is
 * up and Commands read it.
 */
#include "support/Vsftpd.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx {
namespace {

constexpr char PROGRAM[] = QX_VSFTPD "/usr/sbin/vsftpd";
constexpr char LIBRARIES[] = QX_VSFTPD "/libraries";
constexpr char UNPACKED[] = QX_VSFTPD "/unpacked";
constexpr char CONFIGURATION[] = "vsftpd.conf";
constexpr char LOG[] = "protocol.log";
constexpr int START_TIMEOUT_MS = 10'000;
constexpr int PROBE_INTERVAL_MS = 5;

std::string YesNo(bool yes)
{
    return yes ? "YES" : "NO";
}

// Whether a server greets on the loopback port within a second.
bool Greets(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 1, .tv_usec = 0};
    // Bounds the wait for a listener that accepts and stays silent; without it the probe could
    // hold Start past its own time limit.
    setsockopt(probe, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // MSG_WAITALL gathers the three digits even if they arrive apart. Fewer, after a timeout or a
    // hang-up, or another code such as 421 count as no greeting.
    std::array<char, 3> greeting{};
    const bool greets = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                        recv(probe, greeting.data(), greeting.size(), MSG_WAITALL) == std::ssize(greeting) &&
                        std::string_view(greeting.data(), greeting.size()) == "220";
    close(probe);
    return greets;
}

} // namespace

std::string Vsftpd::Unavailable()
{
    // The file carries the verdict of the unpacking: missing means not unpacked, empty means
    // usable, and text in it is the reason to report.
    std::ifstream reason(UNPACKED);
    if (!reason) {
        return "vsftpd is not unpacked into " + std::string(QX_VSFTPD) +
               "; the build does it with scripts/unpack-vsftpd";
    }
    std::string text((std::istreambuf_iterator<char>(reason)), std::istreambuf_iterator<char>());
    return text.empty() ? text : "vsftpd cannot run here: " + text;
}

Vsftpd::Vsftpd(const VsftpdSetUp& setUp) : LocalFtp("ftp"), FSetUp(setUp)
{
    if (const std::string reason = Unavailable(); !reason.empty()) {
        throw std::runtime_error(reason);
    }
    FSite.Password = "reporter@example.com";
    StartOnAFreePort([this] { return Start(); });
}

Vsftpd::~Vsftpd()
{
    Stop();
}

void Vsftpd::Restart()
{
    if (!Start()) {
        throw std::runtime_error("vsftpd did not start");
    }
}

bool Vsftpd::Start()
{
    // Run as the launching user, root or not, which then owns the served files; without a chroot, so without the
    // empty folder and the system user that a system service would need. The client puts in active mode only.
    const std::string options[] = {
        "listen=YES",
        "listen_address=127.0.0.1",
        "listen_port=" + std::to_string(FSite.Port),
        "background=NO",
        "run_as_launching_user=YES",
        "ftp_username=nobody",
        "secure_chroot_dir=" + FHome.Native().string(),
        "seccomp_sandbox=NO",
        "isolate=NO",
        "isolate_network=NO",
        "local_enable=NO",
        "anonymous_enable=YES",
        "no_anon_password=YES",
        "anon_root=" + ServedFolder().string(),
        "write_enable=YES",
        "anon_upload_enable=YES",
        "anon_other_write_enable=" + YesNo(!FSetUp.KeepsFiles),
        "anon_world_readable_only=YES",
        FSetUp.HidesUploads ? "anon_umask=077" : "anon_umask=022",
        "port_enable=YES",
        "connect_from_port_20=NO",
        "pasv_enable=YES",
        FSetUp.DeniesSize ? "cmds_denied=SIZE" : "",
        "xferlog_enable=YES",
        "xferlog_std_format=NO",
        "log_ftp_protocol=YES",
        "syslog_enable=NO",
        "vsftpd_log_file=" + (FHome.Native() / LOG).string(),
    };
    {
        // The block closes the file, so that all of it is written before the program starts.
        std::ofstream configuration(FHome.Native() / CONFIGURATION, std::ios::trunc);
        for (const std::string& option : options) {
            if (!option.empty()) {
                configuration << option << '\n';
            }
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", LIBRARIES);
    // Launch stops the old server too, but the count has to be taken after that one is gone, or a
    // late line of its own could pass for the new server's.
    Stop();
    const int connections = Connections();
    Launch(PROGRAM, {QString::fromStdString((FHome.Native() / CONFIGURATION).string())}, environment);

    // It says nothing once it listens, and ends at once when it cannot. Another server may hold the port, and greet
    // before this one has found so: only a greeting that this one logged counts.
    QElapsedTimer waited;
    waited.start();
    bool greeted = false;
    while (waited.elapsed() < START_TIMEOUT_MS && FProcess.state() != QProcess::NotRunning) {
        // One greeting is enough; later rounds only wait for the log to show it. With 3
        // connections logged before, a fourth must appear.
        greeted = greeted || Greets(FSite.Port);
        if (greeted && Connections() > connections) {
            return true;
        }
        // Serves as the pause between probes and lets QProcess notice that the program has ended,
        // which stops the loop.
        FProcess.waitForFinished(PROBE_INTERVAL_MS);
    }
    return false;
}

// Counts over the whole log, earlier starts included, so only a rise tells of the current one.
// Without a log the count is 0.
int Vsftpd::Connections() const
{
    std::ifstream log(FHome.Native() / LOG);
    int connections = 0;
    for (std::string line; std::getline(log, line);) {
        connections += line.find("] CONNECT: Client ") != std::string::npos ? 1 : 0;
    }
    return connections;
}

std::vector<std::string> Vsftpd::Commands() const
{
    // FTP command: Client "127.0.0.1", "STOR name"
    constexpr std::string_view MARK = "FTP command: Client \"";
    std::vector<std::string> commands;
    std::ifstream log(FHome.Native() / LOG);
    for (std::string line; std::getline(log, line);) {
        const std::size_t at = line.find(MARK);
        const std::size_t start = at == std::string::npos ? at : line.find("\", \"", at + MARK.size());
        if (start != std::string::npos && line.ends_with('"')) {
            // Skips the four characters that separate the two quoted parts and drops the closing
            // quote. In the example above, start is 30 and the size 44, which leaves 9 characters
            // from 34 on: STOR name.
            std::string command = line.substr(start + 4, line.size() - start - 5);
            commands.push_back(command.starts_with("PASS ") ? "PASS" : command);
        }
    }
    return commands;
}

} // namespace qx
