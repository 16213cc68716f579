// The stand-in host program in a home of its own, reporting its day to an FTP server of the test's choice, and what a
// finished day must leave on that server and in the back end.
#pragma once

#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "standin/Layout.h"
#include "support/FtpServerKinds.h"
#include "support/host/ReportData.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

#include <map>
#include <thread>

namespace qx {

inline constexpr int HOST_PATIENCE_MS = 120'000;
inline constexpr int EXIT_KILLED = -1;

class Host {
public:
    explicit Host(const FtpServerKind& server = TRIAL_SERVER) : FServer(server.Start()), Ftp(*FServer)
    {
        FEnvironment.insert("QUORANT_FTP_PASSWORD", QString::fromStdString(Ftp.Site().Password));
    }

    // Starts again with a new installation and an empty folder on the same server, which is cheaper than a new server;
    // the server's earlier commands no longer count.
    void Renew()
    {
        std::error_code none;
        for (const auto& item : std::filesystem::directory_iterator(Home.Native(), none)) {
            std::filesystem::remove_all(item.path(), none);
        }
        FBuilt.clear();
        for (const std::string& name : Ftp.Files()) {
            ASSERT_TRUE(RemoveFile(Ftp.Path(name))) << name;
        }
        FCommandsBefore = Ftp.Commands().size();
    }

    // The exit code, or EXIT_KILLED. With a remnant, the test kills the host once the server holds some bytes of a
    // file whose name matches it.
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
                      QStringList{"--home", Home.Native().c_str(), "--rows", "40", "--ftp", account, "--report-now"} +
                          options);
        if (!remnant.empty()) {
            WaitForRemnant(remnant);
            program.kill();
        }
        const bool ended = program.waitForFinished(HOST_PATIENCE_MS);
        Output = program.readAll().toStdString();
        for (auto& [name, bytes] : ReportFiles()) {
            if (const auto old = before.find(name); old == before.end() || old->second != bytes) {
                FBuilt[name] = std::move(bytes);
            }
        }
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

    // The bytes of the report file of that name as this installation's runs last wrote it: what the server must hold.
    // Two installations may share a report directory, so each keeps what its own runs changed there.
    std::optional<std::string> Built(std::string_view name) const
    {
        const auto built = FBuilt.find(std::string(name));
        return built == FBuilt.end() ? std::nullopt : std::optional(built->second);
    }

    // How often the server was asked to store a file of that name since the installation was laid out.
    int Stores(std::string_view name) const
    {
        const std::vector<std::string> commands = Ftp.Commands();
        const std::string store = "STOR " + std::string(name);
        return static_cast<int>(
            std::count(commands.begin() + static_cast<std::ptrdiff_t>(FCommandsBefore), commands.end(), store));
    }

    // The trial server, for a test that makes it misbehave.
    FtpServer& Trial() { return dynamic_cast<FtpServer&>(Ftp); }

    TempDir Home;

private:
    std::unique_ptr<LocalFtp> FServer;

public:
    LocalFtp& Ftp;
    std::string Output;

private:
    // Whole files only: a file takes its name once it is written.
    std::map<std::string, std::string> ReportFiles() const
    {
        std::map<std::string, std::string> files;
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(Home.Native() / "Reports", none)) {
            if (const std::string name = entry.path().filename().string();
                entry.is_regular_file() && name.find(".tmp-") == std::string::npos) {
                files[name] = ReadFile(AnsiPath(entry.path())).value_or("");
            }
        }
        return files;
    }

    void WaitForRemnant(const std::string& pattern) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HOST_PATIENCE_MS);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& name : Ftp.Files()) {
                if (testing::Matches(testing::MatchesRegex(pattern))(name) &&
                    FileSize(Ftp.Path(name)).value_or(0) > 0) {
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "No part of " << pattern << " arrived";
    }

    std::map<std::string, std::string> FBuilt;
    std::size_t FCommandsBefore = 0;
    QProcessEnvironment FEnvironment = [] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(variable);
        }
        return environment;
    }();
};

// Each file record's key was sent to the back end once, and no other.
inline void ExpectEachRecordSentOnce(const ReportData& data, const QXPropertyVector& records)
{
    std::map<std::string, int> eachOnce;
    for (const std::string& key : Column(records, "UNQKEY")) {
        eachOnce[key] = 1;
    }
    EXPECT_EQ(data.FileKeysSent(), eachOnce) << "how often each record's key was sent to the back end";
}

// Each file on the server is the very one that the installation built, byte for byte.
inline void ExpectAsBuilt(const Host& host, const std::string& name)
{
    constexpr std::size_t ARCHIVE_END_SIZE = 22; // the closing record of a zip archive that has no comment
    const std::optional<std::string> built = host.Built(name);
    ASSERT_TRUE(built.has_value()) << name << " was never built by this installation";
    EXPECT_TRUE(ReadFile(host.Ftp.Path(name)) == built) << name << " is not on the server as it was built";
    if (name.ends_with(".xml")) {
        EXPECT_THAT(*built, testing::EndsWith("</Package>")) << name;
    } else {
        // A workbook is an archive, which ends with the record of its directory.
        EXPECT_EQ(built->rfind("PK\x05\x06"), built->size() - ARCHIVE_END_SIZE) << name;
    }
}

// The day's four files on the server, each once under its own name and as the host built it, and nothing else there;
// four records, each sent to the back end once; every row marked. Each name was stored once, but one that matches
// replaced (a regular expression) may have been stored twice: the file whose remnant a broken put left.
inline void ExpectTheDayOnceAndWhole(Host& host, const std::string& replaced = {})
{
    using testing::ElementsAre;
    using testing::EndsWith;
    using testing::MatchesRegex;

    const std::vector<std::string> files = host.Ftp.Files();
    ASSERT_THAT(files, ElementsAre(MatchesRegex("0001_1000_[0-9]{8}\\.xlsx"), MatchesRegex("0003_1000_[0-9]{8}\\.xlsx"),
                                   MatchesRegex("A001_0001_.*\\.xml"), MatchesRegex("A001_0003_.*\\.xml")));
    for (const std::string& name : files) {
        ExpectAsBuilt(host, name);
        const int stores = host.Stores(name);
        const bool mayBeReplaced = !replaced.empty() && testing::Matches(MatchesRegex(replaced))(name);
        EXPECT_TRUE(stores == 1 || (mayBeReplaced && stores == 2)) << name << " was stored " << stores << " times";
    }
    host.WithBank([&](ReportData& data) {
        EXPECT_THAT(Column(data.Files(), "FILNAM"),
                    testing::UnorderedElementsAre(files[0], files[1], files[2], files[3]));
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
        ExpectEachRecordSentOnce(data, data.Files());
        EXPECT_THAT(Column(data.Payments(), "UPLFLG"), testing::Each("02"));
        EXPECT_THAT(Column(data.Totals(), "UPLFLG"), ElementsAre("02"));
    });
}

} // namespace qx
