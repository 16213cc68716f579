// Kills the stand-in host in the middle of its day's report, at each step in turn, and then lets it report again, as an
// operator would after a power cut. Whenever it died, the server must end with each file once and whole, the back end
// with each record once, every row marked, and the report must say that it succeeded.
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "standin/Layout.h"
#include "support/FtpServer.h"
#include "support/WorkbookReader.h"
#include "support/host/ReportData.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

#include <thread>

namespace qx {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr int PATIENCE_MS = 120'000;
constexpr int EXIT_KILLED = -1;

struct Kill {
    std::string Name;
    QStringList Options;   // where the host kills itself
    FtpFaults Faults;      // or where the server holds the transfer, until the test kills the host
    std::string Remnant{}; // the file whose first bytes the server must have before the kill
    FtpFaults Later{};     // what the server does in the runs after
};

class Host {
public:
    Host() { FEnvironment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(Ftp.Site().Password)); }

    // The exit code, or EXIT_KILLED.
    int ReportNow(const QStringList& options = {}, const std::string& remnant = {})
    {
        QProcess program;
        program.setProcessEnvironment(FEnvironment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        const FtpSite& site = Ftp.Site();
        const QString account = QString::fromStdString(site.User + '@' + site.Host + ':' + std::to_string(site.Port) +
                                                       '/' + site.Directory);
        program.start(QCoreApplication::applicationDirPath() + "/quorant-host",
                      QStringList{"--home", Home.Native().c_str(), "--rows", "40", "--ftp", account, "--report-now"} +
                          options);
        if (!remnant.empty()) {
            WaitForRemnant(remnant);
            program.kill();
        }
        const bool ended = program.waitForFinished(PATIENCE_MS);
        Output = program.readAll().toStdString();
        return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : EXIT_KILLED;
    }

    // Opens the back end that the host has left.
    template <typename Work>
    void WithBank(const Work& work) const
    {
        standin::BackEnd bank(Home.Path(standin::layout::DATABASE), standin::Cipher(Home.Path(standin::layout::KEY)));
        ReportData data(bank);
        work(data);
    }

    TempDir Home;
    FtpServer Ftp;
    std::string Output;

private:
    void WaitForRemnant(const std::string& pattern) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& name : Ftp.Files()) {
                if (testing::Matches(MatchesRegex(pattern))(name) && FileSize(Ftp.Path(name)).value_or(0) > 0) {
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "No part of " << pattern << " arrived";
    }

    QProcessEnvironment FEnvironment = [] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(variable);
        }
        return environment;
    }();
};

void ExpectTheDayOnceAndWhole(Host& host)
{
    const std::vector<std::string> files = host.Ftp.Files();
    ASSERT_THAT(files, ElementsAre(MatchesRegex("0001_1000_[0-9]{8}\\.xlsx"), MatchesRegex("0003_1000_[0-9]{8}\\.xlsx"),
                                   MatchesRegex("A001_0001_.*\\.xml"), MatchesRegex("A001_0003_.*\\.xml")));
    for (const std::string& name : files) {
        const std::string path = host.Ftp.Path(name);
        if (name.ends_with(".xml")) {
            EXPECT_THAT(ReadFile(path).value(), EndsWith("</Package>")) << name;
        } else {
            EXPECT_TRUE(ReadWorkbookValues(path).has_value()) << name;
        }
    }
    host.WithBank([&](ReportData& data) {
        EXPECT_THAT(Column(data.Files(), "FILNAM"), UnorderedElementsAre(files[0], files[1], files[2], files[3]));
        // A package's record holds the very text that the server has, also when a later run read it from its copy.
        for (const QXProperty& record : data.Files()) {
            const std::string name = record.GetValue("FILNAM");
            const std::string text = AnsiToUtf8(record.GetValue("FILCOT"));
            if (name.ends_with(".xml")) {
                EXPECT_TRUE(ReadFile(host.Ftp.Path(name)) == text) << name;
            } else {
                EXPECT_THAT(text, EndsWith("</Package>")) << name;
            }
        }
        EXPECT_THAT(Column(data.Payments(), "UPLFLG"), Each("02"));
        EXPECT_THAT(Column(data.Totals(), "UPLFLG"), ElementsAre("02"));
    });
}

class KilledRun : public testing::TestWithParam<Kill> {};

TEST_P(KilledRun, TheNextRunFinishesTheDayOnce)
{
    Host host;
    host.Ftp.Restart(GetParam().Faults);
    EXPECT_EQ(host.ReportNow(GetParam().Options, GetParam().Remnant), EXIT_KILLED) << host.Output;

    host.Ftp.Restart(GetParam().Later);
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host);
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host);
}

const Kill KILLS[] = {
    {"BeforeTheFileCheck", {"--kill-at", "JRFEXIST"}, {}},
    {"InTheFirstPut", {}, {.StalledFiles = "A001_0001_*"}, "A001_0001_.*"},
    {"InTheLastPut", {}, {.StalledFiles = "0003_*.xlsx"}, "0003_.*\\.xlsx"},
    {"AfterThePuts", {"--kill-at", "JRSUPFLG"}, {}},
    {"BeforeTheRecords", {"--kill-at", "JRFILEUP"}, {}},
    {"AfterTheRecordsWereStored", {"--kill-at", "JRFILEUP+"}, {}},
    // The server's first requests are the login, the package's put and its size, then the sheet's size before its
    // put, the put and its size: these kills come just after a put was confirmed, before it is checked or written
    // down, and the server then keeps what it holds.
    {"AfterAPackageWasConfirmed", {"--step-fault", "kill:ftp:3"}, {}, {}, {.KeepsFiles = true}},
    {"AfterASheetWasConfirmed", {"--step-fault", "kill:ftp:6"}, {}, {}, {.KeepsFiles = true}},
};

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledRun, testing::ValuesIn(KILLS),
                         [](const auto& info) { return info.param.Name; });

// Every file and FTP step of a run is struck in turn: it fails, or the program dies there. The steps are shared out
// among the tests of the suite, which ctest runs side by side.
constexpr int SHARDS = 12;

struct Walk {
    std::string Action;
    int Shard;
};

class StepFault : public testing::TestWithParam<Walk> {};

int CountSteps()
{
    Host host;
    const int exitCode = host.ReportNow({"--step-fault", "count:0"});
    EXPECT_EQ(exitCode, EXIT_SUCCESS) << host.Output;
    const std::size_t at = host.Output.rfind("steps: ");
    return at == std::string::npos ? 0 : std::stoi(host.Output.substr(at + std::string_view("steps: ").size()));
}

TEST_P(StepFault, TheNextRunsFinishTheDayOnce)
{
    const int steps = CountSteps();
    ASSERT_GT(steps, 20);
    for (int step = 1 + GetParam().Shard; step <= steps; step += SHARDS) {
        SCOPED_TRACE(GetParam().Action + " at step " + std::to_string(step));
        Host host;
        const int struck =
            host.ReportNow({"--step-fault", QString::fromStdString(GetParam().Action + ':') + QString::number(step)});
        if (GetParam().Action == "kill") {
            EXPECT_EQ(struck, EXIT_KILLED) << host.Output;
        }
        EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
        ExpectTheDayOnceAndWhole(host);
        EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
        ExpectTheDayOnceAndWhole(host);
        if (HasFailure()) {
            return;
        }
    }
}

std::vector<Walk> Walks()
{
    std::vector<Walk> walks;
    for (const char* action : {"fail", "kill"}) {
        for (int shard = 0; shard < SHARDS; ++shard) {
            walks.push_back({action, shard});
        }
    }
    return walks;
}

// Two installations whose report directory is one: each delivers its own files to its own server and tells its own back
// end, whatever the other left in the directory.
TEST(SharedReportDirectory, EachInstallationDeliversItsOwnDay)
{
    Host first;
    Host second;
    ASSERT_TRUE(ForceDirectories(first.Home.Path("Reports")));
    std::filesystem::create_directory_symlink(first.Home.Native() / "Reports", second.Home.Native() / "Reports");
    first.Ftp.Stop();
    EXPECT_NE(first.ReportNow(), EXIT_SUCCESS) << first.Output;

    EXPECT_EQ(second.ReportNow(), EXIT_SUCCESS) << second.Output;
    ExpectTheDayOnceAndWhole(second);
    first.Ftp.Restart();
    EXPECT_EQ(first.ReportNow(), EXIT_SUCCESS) << first.Output;
    ExpectTheDayOnceAndWhole(first);
    ExpectTheDayOnceAndWhole(second);
    for (const std::string& name : first.Ftp.Files()) {
        if (name.ends_with(".xml")) {
            EXPECT_THAT(second.Ftp.Files(), Not(Contains(name))) << "each package is its own installation's";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, StepFault, testing::ValuesIn(Walks()),
                         [](const auto& info) { return info.param.Action + std::to_string(info.param.Shard); });

} // namespace
} // namespace qx
