/*
 * Turns a set of faults into the command line of the trial server program and runs it as a child
 * process. The constructor makes a password and lets the base class try ports until Start
 * succeeds; Restart runs Start again with the port and password already held. Start succeeds once
 * the program prints its port, and Commands reads back the journal kept in the home folder.
 */
#include "support/FtpServer.h"

#include <QUuid>

#include <fstream>

namespace qx {
namespace {

constexpr char JOURNAL[] = "commands.txt";
constexpr int START_TIMEOUT_MS = 60'000;

QString Option(const char* name, const std::string& value)
{
    return QString::fromStdString(std::string(name) + '=' + value);
}

} // namespace

FtpServer::FtpServer(const FtpFaults& setUp) : LocalFtp("reporter"), FSetUp(setUp)
{
    FSite.Password = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    // The password has to be set first, because Start hands it to the program.
    StartOnAFreePort([this] { return Start(FSetUp); });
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
    QStringList options = {
        Option("--root", ServedFolder()),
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
        // Seconds with a fraction: 1500 ms becomes "1.500000".
        options << Option("--idle-timeout", std::to_string(std::chrono::duration<double>(faults.IdleTimeout).count()));
    }
    for (const std::string& command : faults.RefusedCommands) {
        options << Option("--refuse", command);
    }
    if (faults.SizeReply) {
        options << Option("--size-reply", *faults.SizeReply);
    }
    if (faults.SizeError != 0) {
        options << Option("--size-error", std::to_string(faults.SizeError));
    }
    for (const std::string& command : faults.DeniedCommands) {
        options << Option("--deny", command);
    }
    if (faults.KeepsFiles) {
        options << "--keep-files";
    }
    if (faults.RenamesOnCollision) {
        options << "--rename-on-collision";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Passed in the environment, so that it does not appear among the arguments.
    environment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(FSite.Password));
    Launch(QX_FTP_SERVER, options, environment);
    while (!FProcess.canReadLine()) {
        // Fails at the time limit or when the program ends; the limit holds for each wait, not for
        // the loop.
        if (!FProcess.waitForReadyRead(START_TIMEOUT_MS)) {
            return false;
        }
    }
    // Text that is not a number gives 0, which is below the ports tried here.
    return FProcess.readLine().trimmed().toInt() == FSite.Port;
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
