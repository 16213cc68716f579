// The servers that the delivery tests run against answer as the set-up that each stands for: a test that passes on
// one must not pass only because the server was laxer than it claims.
#include "support/FtpServerKinds.h"

#include <QProcess>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;
using testing::StartsWith;

// Logs in as a client in active mode would, in the site's directory, and prints the code of the reply to each step.
constexpr char CLIENT[] = R"(
import ftplib, io, os, sys
host, port, user, directory = sys.argv[1:5]
ftp = ftplib.FTP()
ftp.connect(host, int(port))
ftp.login(user, os.environ["QUORANT_FTP_PASSWORD"])
ftp.set_pasv(False)
ftp.cwd(directory)
for step in sys.argv[5:]:
    command, name = step.split(" ")
    try:
        if command == "STOR":
            reply = ftp.storbinary(step, io.BytesIO(b"report"))
        elif command == "RETR":
            reply = ftp.retrbinary(step, lambda block: None)
        else:
            reply = ftp.sendcmd(step)
    except ftplib.Error as error:
        reply = str(error)
    print(reply[:3], flush=True)
ftp.quit()
)";

struct SetUp {
    FtpServerKind Server;
    std::vector<std::string> Replies; // to each of STEPS
};

void PrintTo(const SetUp& setUp, std::ostream* out)
{
    *out << setUp.Server.Name;
}

const QStringList STEPS = {"STOR a.txt", "SIZE a.txt", "STOR a.txt", "RETR a.txt", "DELE a.txt"};

class FtpServers : public testing::TestWithParam<SetUp> {};

TEST_P(FtpServers, EachSetUpAnswersAsItsAdministratorChose)
{
    if (const std::string reason = GetParam().Server.Unavailable(); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    const std::unique_ptr<LocalFtp> server = GetParam().Server.Start();
    const FtpSite& site = server->Site();
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(site.Password));
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start("python3", QStringList{"-c", CLIENT, QString::fromStdString(site.Host), QString::number(site.Port),
                                        QString::fromStdString(site.User), QString::fromStdString(site.Directory)} +
                                STEPS);
    ASSERT_TRUE(client.waitForFinished(60'000));
    const QStringList replies = QString(client.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    std::vector<std::string> codes;
    for (const QString& reply : replies) {
        codes.push_back(reply.toStdString());
    }
    EXPECT_THAT(codes, ElementsAreArray(GetParam().Replies));

    // The server's own record of the session, as the counting of stores reads it.
    const std::vector<std::string> commands = server->Commands();
    EXPECT_THAT(commands, Contains("SIZE a.txt"));
    EXPECT_THAT(commands, Contains("DELE a.txt"));
    EXPECT_THAT(commands, Not(Contains(StartsWith("PASS ")))) << "the password must not show";
    EXPECT_EQ(server->Stores("a.txt"), 2);
    EXPECT_EQ(server->Stores("a"), 0);
}

// One of the kinds that the delivery tests run against.
const FtpServerKind& Kind(std::string_view name)
{
    return *std::ranges::find(FTP_SERVER_KINDS, name, &FtpServerKind::Name);
}

const SetUp SET_UPS[] = {
    {TRIAL_SERVER, {"226", "213", "226", "226", "250"}},
    {{"TrialKeepingFiles", FtpFaults{.KeepsFiles = true}}, {"226", "213", "553", "226", "550"}},
    {{"TrialDenyingSize", FtpFaults{.DeniedCommands = {"SIZE"}}}, {"226", "550", "226", "226", "250"}},
    {{"TrialWithoutSize", FtpFaults{.RefusedCommands = {"SIZE"}}}, {"226", "502", "226", "226", "250"}},
    {Kind("Vsftpd"), {"226", "213", "226", "226", "250"}},
    {Kind("VsftpdKeepingFiles"), {"226", "213", "553", "226", "550"}},
    {Kind("VsftpdDenyingSize"), {"226", "550", "226", "226", "250"}},
    {Kind("VsftpdDenyingSizeKeepingFiles"), {"226", "550", "553", "226", "550"}},
    {Kind("VsftpdHidingUploads"), {"226", "213", "226", "550", "250"}},
};

INSTANTIATE_TEST_SUITE_P(SetUps, FtpServers, testing::ValuesIn(SET_UPS),
                         [](const auto& info) { return info.param.Server.Name; });

} // namespace
} // namespace qx
