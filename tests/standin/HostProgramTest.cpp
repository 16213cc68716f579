/*
 * Runs the quorant-host program as a child process and judges it by its exit code and its output,
 * with an FtpServer as the place of delivery. RunHost starts it with --report-now in a given home,
 * AccountOf writes a site in the form that --ftp takes, and the password travels in the
 * environment. Code 0 means that the day is delivered, be it now or earlier, 1 that the report
 * failed, and 2 that the arguments were wrong. Runs that share a home build on what the earlier
 * ones stored there, so their order matters.
 */
#include "platform/system/Files.h"
#include "support/FtpServer.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::SizeIs;

// The limit for one whole run. A run that ends earlier is not held up by it.
constexpr int PATIENCE_MS = 120'000;

struct Outcome {
    // It is -1 when the program did not start, crashed or ran out of time, so that such a run
    // matches none of the expected codes.
    int ExitCode;
    std::string Output; // with the errors
};

// On a machine without a display.
Outcome RunHost(const TempDir& home, const QStringList& options, const std::string& password = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(password));
    // Without these variables a developer's desktop looks to the program like a machine that has
    // no display, and no platform plugin is chosen for it from outside.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(variable);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/quorant-host",
                  QStringList{"--home", home.Native().c_str(), "--report-now"} + options);
    // The exit code means something only after a normal exit, so both conditions are needed before
    // it is read.
    const bool ended = program.waitForFinished(PATIENCE_MS) && program.exitStatus() == QProcess::NormalExit;
    return {ended ? program.exitCode() : -1, program.readAll().toStdString()};
}

// Gives user@host:port/directory, as in a@b:1/c.
QString AccountOf(const FtpSite& site)
{
    return QString::fromStdString(site.User + '@' + site.Host + ':' + std::to_string(site.Port) + '/' + site.Directory);
}

TEST(HostProgram, ReportNowSucceedsOnlyOnceTheDayIsDelivered)
{
    const TempDir home;
    FtpServer ftp;
    ftp.Stop();
    const Outcome outage = RunHost(home, {"--rows", "2", "--ftp", AccountOf(ftp.Site())}, ftp.Site().Password);
    EXPECT_EQ(outage.ExitCode, 1);
    EXPECT_THAT(outage.Output, HasSubstr("未上报 连接FTP服务器失败！"));

    // The home keeps the options of its first start.
    ftp.Restart();
    // Rows, account and password are wrong here on purpose: the delivery can succeed only with
    // those kept from the first start. The language is the exception, since the output below is in
    // Traditional Chinese.
    const Outcome delivery = RunHost(home, {"--rows", "7", "--ftp", "a@b:1/c", "--language", "zh-TW"}, "wrong");
    EXPECT_EQ(delivery.ExitCode, 0) << delivery.Output;
    EXPECT_THAT(delivery.Output, AllOf(HasSubstr("成功上傳FTP"), HasSubstr("已上報")));
    ASSERT_THAT(ftp.Files(), SizeIs(4));
    // The 2 agrees with the --rows of the first start, not with the 7 of this one.
    EXPECT_THAT(ReadFile(ftp.Path(ftp.Files()[2])).value(), HasSubstr("<JLS>2</JLS>"));

    const std::vector<std::string> commands = ftp.Commands();
    const Outcome repetition = RunHost(home, {});
    EXPECT_EQ(repetition.ExitCode, 0);
    EXPECT_THAT(repetition.Output, HasSubstr("当日已执行过自动报送"));
    // The repeated run succeeds without sending the server a single command.
    EXPECT_EQ(ftp.Commands(), commands);
}

TEST(HostProgram, ReportNowFailsWhenAFileIsRefusedOrNothingIsConfigured)
{
    FtpServer ftp;
    // One file of the four is refused. The other three still arrive, but the run counts as failed.
    ftp.Restart({.RefusedFiles = "0003_*.xlsx"});
    EXPECT_EQ(RunHost(TempDir(), {"--ftp", AccountOf(ftp.Site())}, ftp.Site().Password).ExitCode, 1);
    EXPECT_THAT(ftp.Files(), SizeIs(3));

    const Outcome unconfigured = RunHost(TempDir(), {});
    EXPECT_EQ(unconfigured.ExitCode, 1);
    EXPECT_THAT(unconfigured.Output, HasSubstr("未取得上报配置"));
}

TEST(HostProgram, AnswersWrongArgumentsWithItsUsage)
{
    // RunHost adds to these cases: its own --home comes first, so the empty one after it must win;
    // --open meets the --report-now that it passes; and its default password is empty, which the
    // complete FTP account runs into.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--home", ""}, "--home is missing"},
        {{"--language", "fr"}, "no such language"},
        {{"--open", "1"}, "exclude each other"},
        {{"--rows", "-1"}, "--rows must be"},
        {{"--ftp", "host:21/in"}, "--ftp takes"},
        {{"--ftp", "user@host:21/in"}, "needs the password"},
        {{"--colour"}, "colour"},
    };
    const TempDir home;
    for (const auto& [options, complaint] : cases) {
        const Outcome outcome = RunHost(home, options);
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_THAT(outcome.Output, AllOf(HasSubstr(complaint), HasSubstr("Usage:")));
    }
    // The arguments must be refused before anything is created in the home.
    EXPECT_TRUE(std::filesystem::is_empty(home.Native()));
}

} // namespace
} // namespace qx
