// Kills the stand-in host in the middle of its day's report, at each step in turn, and then lets it report again, as an
// operator would after a power cut. Whenever it died, the server must end with each file once and whole, the back end
// with each record once, every row marked, and the report must say that it succeeded.
#include "system/HostProgram.h"

namespace qx {
namespace {

using testing::Contains;
using testing::Not;

struct Kill {
    std::string Name;
    QStringList Options;      // where the host kills itself
    FtpFaults Faults;         // or where the trial server holds the transfer, until the test kills the host
    std::string Remnant{};    // the file whose first bytes the server must have before the kill
    FtpFaults Later{};        // what the trial server does in the runs after
    bool IsTrialOnly = false; // needs the trial server's faults
};

struct KillOnServer {
    FtpServerKind Server;
    Kill At;
};

void PrintTo(const KillOnServer& kill, std::ostream* out)
{
    *out << kill.Server.Name << ", " << kill.At.Name;
}

class KilledRun : public testing::TestWithParam<KillOnServer> {};

TEST_P(KilledRun, TheNextRunFinishesTheDayOnce)
{
    const auto& [server, kill] = GetParam();
    if (const std::string reason = server.Unavailable(); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    Host host(server);
    if (server.Trial) {
        host.Trial().Restart(kill.Faults);
    }
    EXPECT_EQ(host.ReportNow(kill.Options, kill.Remnant), EXIT_KILLED) << host.Output;

    if (server.Trial) {
        host.Trial().Restart(kill.Later);
    } else {
        host.Ftp.Restart();
    }
    // A put that the kill broke off may be stored again, over its remnant.
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host, kill.Remnant);
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host, kill.Remnant);
}

const Kill KILLS[] = {
    {"BeforeTheFileCheck", {"--kill-at", "JRFEXIST"}, {}},
    {"InTheFirstPut", {}, {.StalledFiles = "A001_0001_*"}, "A001_0001_.*", {}, true},
    {"InTheLastPut", {}, {.StalledFiles = "0003_*.xlsx"}, "0003_.*\\.xlsx", {}, true},
    {"AfterThePuts", {"--kill-at", "JRSUPFLG"}, {}},
    {"BeforeTheRecords", {"--kill-at", "JRFILEUP"}, {}},
    {"AfterTheRecordsWereStored", {"--kill-at", "JRFILEUP+"}, {}},
    // The client's first FTP steps are the login, the package's put and its size, then the sheet's size before its
    // put, the put and its size: these kills come just after a put was confirmed, before it is checked or written
    // down. The trial server then keeps what it holds; any other server stays as it was set up.
    {"AfterAPackageWasConfirmed", {"--step-fault", "kill:ftp:3"}, {}, {}, {.KeepsFiles = true}},
    {"AfterASheetWasConfirmed", {"--step-fault", "kill:ftp:6"}, {}, {}, {.KeepsFiles = true}},
};

std::vector<KillOnServer> KillsOnEachServer()
{
    std::vector<KillOnServer> cases;
    for (const FtpServerKind& server : FTP_SERVER_KINDS) {
        for (const Kill& kill : KILLS) {
            if (server.Trial || !kill.IsTrialOnly) {
                cases.push_back({server, kill});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledRun, testing::ValuesIn(KillsOnEachServer()),
                         [](const auto& info) { return info.param.Server.Name + '_' + info.param.At.Name; });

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
    ExpectTheDayOnceAndWhole(second, {}, false);
    first.Ftp.Restart();
    EXPECT_EQ(first.ReportNow(), EXIT_SUCCESS) << first.Output;
    ExpectTheDayOnceAndWhole(first, {}, false);
    ExpectTheDayOnceAndWhole(second, {}, false);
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
