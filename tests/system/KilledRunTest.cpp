// Kills the stand-in host in the middle of its day's report, at each step in turn, and then lets it report again, as an
// operator would after a power cut. Whenever it died, the server must end with each file once and whole, the back end
// with each record once, every row marked, and the report must say that it succeeded.
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "standin/Layout.h"
#include "support/FtpServer.h"
#include "support/host/ReportData.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

#include <map>
#include <regex>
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
constexpr std::size_t ARCHIVE_END_SIZE = 22; // the closing record of a zip archive that has no comment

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

    const TempDir& Home() const { return *FHome; }

    // Starts again with a new installation and an empty folder on the same server, which is cheaper than a new server.
    void Renew()
    {
        FHome = std::make_unique<TempDir>();
        Built.clear();
        for (const std::string& name : Ftp.Files()) {
            ASSERT_TRUE(RemoveFile(Ftp.Path(name))) << name;
        }
    }

    // The exit code, or EXIT_KILLED.
    int ReportNow(const QStringList& options = {}, const std::string& remnant = {})
    {
        const std::map<std::string, std::string> before = ReportFiles();
        QProcess program;
        program.setProcessEnvironment(FEnvironment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        const FtpSite& site = Ftp.Site();
        const QString account = QString::fromStdString(site.User + '@' + site.Host + ':' + std::to_string(site.Port) +
                                                       '/' + site.Directory);
        program.start(QCoreApplication::applicationDirPath() + "/quorant-host",
                      QStringList{"--home", Home().Native().c_str(), "--rows", "40", "--ftp", account, "--report-now"} +
                          options);
        if (!remnant.empty()) {
            WaitForRemnant(remnant);
            program.kill();
        }
        const bool ended = program.waitForFinished(PATIENCE_MS);
        Output = program.readAll().toStdString();
        for (auto& [name, bytes] : ReportFiles()) {
            if (const auto old = before.find(name); old == before.end() || old->second != bytes) {
                Built[name] = std::move(bytes);
            }
        }
        return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : EXIT_KILLED;
    }

    // Opens the back end that the host has left.
    template <typename Work>
    void WithBank(const Work& work) const
    {
        standin::BackEnd bank(Home().Path(standin::layout::DATABASE),
                              standin::Cipher(Home().Path(standin::layout::KEY)));
        ReportData data(bank);
        work(data);
    }

    FtpServer Ftp;
    std::string Output; // of the last run
    // The bytes of each report file, by name, as this installation's runs last wrote it: what the server must hold.
    // Two installations may share a report folder, so each keeps what its own runs changed there.
    std::map<std::string, std::string> Built;

private:
    // Whole files only: a file takes its name once it is written.
    std::map<std::string, std::string> ReportFiles() const
    {
        std::map<std::string, std::string> files;
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(Home().Native() / "Reports", none)) {
            if (const std::string name = entry.path().filename().string();
                entry.is_regular_file() && name.find(".tmp-") == std::string::npos) {
                files[name] = ReadFile(AnsiPath(entry.path())).value_or("");
            }
        }
        return files;
    }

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

    std::unique_ptr<TempDir> FHome = std::make_unique<TempDir>();
    QProcessEnvironment FEnvironment = [] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(variable);
        }
        return environment;
    }();
};

// Each file on the server is the very one that the installation built, byte for byte.
void ExpectAsBuilt(const Host& host, const std::string& name)
{
    const auto built = host.Built.find(name);
    ASSERT_NE(built, host.Built.end()) << name << " was never built by this installation";
    EXPECT_TRUE(ReadFile(host.Ftp.Path(name)) == built->second) << name << " is not on the server as it was built";
    if (name.ends_with(".xml")) {
        EXPECT_THAT(built->second, EndsWith("</Package>")) << name;
    } else {
        // A workbook is an archive, which ends with the record of its directory.
        EXPECT_EQ(built->second.rfind("PK\x05\x06"), built->second.size() - ARCHIVE_END_SIZE) << name;
    }
}

void ExpectTheDayOnceAndWhole(Host& host)
{
    const std::vector<std::string> files = host.Ftp.Files();
    ASSERT_THAT(files, ElementsAre(MatchesRegex("0001_1000_[0-9]{8}\\.xlsx"), MatchesRegex("0003_1000_[0-9]{8}\\.xlsx"),
                                   MatchesRegex("A001_0001_.*\\.xml"), MatchesRegex("A001_0003_.*\\.xml")));
    for (const std::string& name : files) {
        ExpectAsBuilt(host, name);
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
        } else if (kind != "remove") {
            // A removal that fails leaves only a file that a later run lets go; any other failure is told.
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
    ASSERT_TRUE(ForceDirectories(first.Home().Path("Reports")));
    std::filesystem::create_directory_symlink(first.Home().Native() / "Reports", second.Home().Native() / "Reports");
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
