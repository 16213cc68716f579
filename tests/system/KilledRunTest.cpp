// Kills the stand-in host in the middle of its day's report, at each step in turn, and then lets it report again, as an
// operator would after a power cut. Whenever it died, the server must end with each file once and whole, the back end
// with each record once, every row marked, and the report must say that it succeeded.
#include "system/HostProgram.h"

#include <regex>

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

// The names of the files that the run's log says it sent.
std::vector<std::string> SentFiles(const std::string& output)
{
    static const std::regex sent("文件:(.+)成功上传FTP");
    std::vector<std::string> names;
    for (auto line = std::sregex_iterator(output.begin(), output.end(), sent); line != std::sregex_iterator(); ++line) {
        names.push_back((*line)[1]);
    }
    return names;
}

// An error line of the log, or a box.
bool HasToldAFailure(const std::string& output)
{
    return std::regex_search(output, std::regex("(^|\n)(ERR |\\[)"));
}

// What a run said must be what the server holds: each file that it logged as sent is there as it was built, a run that
// says that the day is delivered has delivered it whole, and one that says otherwise has told why.
void ExpectItsWordKept(Host& host, int exitCode)
{
    for (const std::string& name : SentFiles(host.Output)) {
        ExpectAsBuilt(host, name);
    }
    if (exitCode == EXIT_SUCCESS) {
        ExpectTheDayOnceAndWhole(host);
    } else if (exitCode != EXIT_KILLED) {
        EXPECT_TRUE(HasToldAFailure(host.Output)) << "a run that failed without a word:\n" << host.Output;
    }
}

// Every file and FTP step of a run is struck in turn: it fails, or the program dies there. The steps are shared out
// among the tests of the suite, which ctest runs side by side.
constexpr int SHARDS = 12;

struct Walk {
    std::string Action;
    int Shard;
};

// A step as the stand-in names it: the N-th of its kind.
struct Step {
    std::string Kind;
    int Number;
};

class StepFault : public testing::TestWithParam<Walk> {};

// Each step of a whole run on a new installation, by kind, from the count that the run prints.
std::vector<Step> StepsOfARun(Host& host)
{
    const int exitCode = host.ReportNow({"--step-fault", "count:0"});
    EXPECT_EQ(exitCode, EXIT_SUCCESS) << host.Output;
    std::smatch counts;
    if (!std::regex_search(host.Output, counts, std::regex("steps: [0-9]+ (.*)"))) {
        return {};
    }
    std::vector<Step> steps;
    const std::string kinds = counts[1];
    static const std::regex kind("([a-z]+)=([0-9]+)");
    for (auto count = std::sregex_iterator(kinds.begin(), kinds.end(), kind); count != std::sregex_iterator();
         ++count) {
        for (int number = 1; number <= std::stoi((*count)[2]); ++number) {
            steps.push_back({(*count)[1], number});
        }
    }
    return steps;
}

TEST_P(StepFault, TheNextRunsFinishTheDayOnce)
{
    const std::string& action = GetParam().Action;
    // One server for the whole walk, each step on an installation of its own.
    Host host;
    const std::vector<Step> steps = StepsOfARun(host);
    ASSERT_GT(steps.size(), 20U);
    for (std::size_t at = GetParam().Shard; at < steps.size(); at += SHARDS) {
        const auto& [kind, number] = steps[at];
        const std::string fault = action + ':' + kind + ':' + std::to_string(number);
        SCOPED_TRACE(fault);
        host.Renew();
        const int struck = host.ReportNow({"--step-fault", QString::fromStdString(fault)});
        if (action == "kill") {
            EXPECT_EQ(struck, EXIT_KILLED) << host.Output;
        } else if (kind != "remove" && kind != "ftp") {
            // A removal that fails leaves only a file that a later run lets go, and a question that fails after the
            // server confirmed a file takes nothing from its word, so the run may still deliver the day whole, which
            // its word is held to; any other failure is told.
            EXPECT_NE(struck, EXIT_SUCCESS) << host.Output;
        }
        ExpectItsWordKept(host, struck);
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
