#include "support/FtpServer.h"

#include "platform/system/Files.h"

#include <QRandomGenerator>
#include <QUuid>

#include <csignal>
#include <fstream>
#include <sys/prctl.h>

namespace qx {
namespace {

constexpr char SERVED_FOLDER[] = "served";
constexpr char JOURNAL[] = "commands.txt";
constexpr int START_TIMEOUT_MS = 60'000;

QString Option(const char* name, const std::string& value)
{
    return QString::fromStdString(std::string(name) + '=' + value);
}

} // namespace

FtpServer::FtpServer()
    : FSite{.Host = "127.0.0.1",
            .User = "reporter",
            .Password = QUuid::createUuid().toString(QUuid::Id128).toStdString(),
            .Directory = "incoming"}
{
    ForceDirectories(Path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(FSite.Password));
    FProcess.setProcessEnvironment(environment);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind.
    FProcess.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // A port below those that the system lends to outgoing connections, which could take it while the server is
    // stopped between two of a test's restarts.
    constexpr int LOWEST_PORT = 10'000;
    constexpr int PORTS = 22'000;
    constexpr int ATTEMPTS = 20;
    bool started = false;
    for (int attempt = 0; attempt < ATTEMPTS && !started; ++attempt) {
        FSite.Port = LOWEST_PORT + QRandomGenerator::global()->bounded(PORTS);
        started = Start({});
    }
    if (!started) {
        throw std::runtime_error("The FTP server did not start");
    }
}

FtpServer::~FtpServer()
{
    Stop();
}

void FtpServer::Restart(const FtpFaults& faults)
{
    if (!Start(faults)) {
        throw std::runtime_error("The FTP server did not start");
    }
}

bool FtpServer::Start(const FtpFaults& faults)
{
    Stop();
    QStringList options = {
        Option("--root", FHome.Native() / SERVED_FOLDER),
        Option("--journal", FHome.Native() / JOURNAL),
        Option("--user", FSite.User),
        Option("--port", std::to_string(FSite.Port)),
        Option("--ignore", faults.IgnoredCommand),
        Option("--refuse-file", faults.RefusedFiles),
        Option("--drop-file", faults.DroppedFiles),
        Option("--stall-file", faults.StalledFiles),
        Option("--lose-reply", faults.LostReplies),
        Option("--lose-file", faults.LostFiles),
    };
    if (faults.IdleTimeout.count() > 0) {
        options << Option("--idle-timeout", std::to_string(std::chrono::duration<double>(faults.IdleTimeout).count()));
    }
    for (const std::string& command : faults.RefusedCommands) {
        options << Option("--refuse", command);
    }
    if (faults.RefusesWith550) {
        options << "--refuse-with-550";
    }
    if (faults.KeepsFiles) {
        options << "--keep-files";
    }
    if (faults.RenamesOnCollision) {
        options << "--rename-on-collision";
    }
    FProcess.start(QX_FTP_SERVER, options);
    while (!FProcess.canReadLine()) {
        if (!FProcess.waitForReadyRead(START_TIMEOUT_MS)) {
            return false;
        }
    }
    return FProcess.readLine().trimmed().toInt() == FSite.Port;
}

void FtpServer::Stop()
{
    FProcess.kill();
    FProcess.waitForFinished();
}

std::vector<std::string> FtpServer::Files() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(Path()))) {
        names.push_back(AnsiPath(entry.path().filename()));
    }
    std::ranges::sort(names);
    return names;
}

std::string FtpServer::Path(std::string_view name) const
{
    return FHome.Path(SERVED_FOLDER) + '\\' + FSite.Directory + '\\' + std::string(name);
}

std::string FtpServer::LoginPath(std::string_view name) const
{
    return FHome.Path(SERVED_FOLDER) + '\\' + std::string(name);
}

std::vector<std::string> FtpServer::Commands() const
{
    std::vector<std::string> commands;
    std::ifstream journal(FHome.Native() / JOURNAL);
    for (std::string line; std::getline(journal, line);) {
        commands.push_back(line);
    }
    return commands;
}

} // namespace qx
