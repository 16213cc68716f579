#include "platform/system/FtpSession.h"

#include "platform/system/Files.h"
#include "support/FtpServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace qx {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class FtpSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 100'000; ++i) {
            Bytes += static_cast<char>(i % 251);
        }
        ASSERT_TRUE(WriteFile(LocalFile, Bytes));
    }

    FtpServer Server;
    TempDir Dir;
    std::string LocalFile = Dir.Path("local.bin");
    std::string Bytes;
    FtpSession Session;
};

TEST_F(FtpSessionTest, StoresFilesInActiveBinaryModeOverOneConnection)
{
    qputenv("ftp_proxy", "http://127.0.0.1:1");
    {
        FtpSession session;
        ASSERT_EQ(session.Open(Server.Site()), FtpResult::Ok);
        EXPECT_EQ(session.PutFile(LocalFile, "a.xml"), FtpResult::Ok);
        EXPECT_EQ(session.PutFile(LocalFile, "b %41#?;type=a"), FtpResult::Ok);
    }
    EXPECT_THAT(Server.Commands(),
                ElementsAre("USER reporter", "PASS", "PWD", "CWD incoming", StartsWith("PORT "), "TYPE I", "STOR a.xml",
                            StartsWith("PORT "), "STOR b %41#?;type=a", "QUIT"));
    EXPECT_EQ(ReadFile(Server.Path("a.xml")), Bytes);
    EXPECT_EQ(ReadFile(Server.Path("b %41#?;type=a")), Bytes);
}

TEST_F(FtpSessionTest, TheDirectoryGoesToTheServerAsWritten)
{
    for (const std::string directory : {"/", "/incoming/", "incoming/../incoming", ".."}) {
        FtpSite site = Server.Site();
        site.Directory = directory;
        EXPECT_EQ(Session.Open(site), FtpResult::Ok) << directory;
        EXPECT_EQ(Server.Commands().back(), "CWD " + directory);
    }
}

TEST_F(FtpSessionTest, TellsConnectionFromDirectoryFailures)
{
    FtpSite wrongPassword = Server.Site();
    wrongPassword.Password = "wrong";
    EXPECT_EQ(Session.Open(wrongPassword), FtpResult::NoConnection);

    FtpSite wrongDirectory = Server.Site();
    wrongDirectory.Directory = "missing";
    EXPECT_EQ(Session.Open(wrongDirectory), FtpResult::NoDirectory);
    EXPECT_EQ(Session.PutFile(LocalFile, "a.xml"), FtpResult::NotStored);

    Server.Stop();
    EXPECT_EQ(Session.Open(Server.Site()), FtpResult::NoConnection);
    Server.Restart();
    EXPECT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
}

TEST_F(FtpSessionTest, FilesAfterAFailedOneStillReachTheDirectory)
{
    Server.Restart({.RefusedFiles = "refused", .DroppedFiles = "dropped"});
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    EXPECT_EQ(Session.PutFile(Dir.Path("missing"), "missing"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(Dir.Path(), "folder"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "refused"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "dropped"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "whole"), FtpResult::Ok);

    EXPECT_THAT(Server.Files(), ElementsAre("dropped", "whole"));
    EXPECT_LT(ReadFile(Server.Path("dropped"))->size(), Bytes.size());
    EXPECT_EQ(ReadFile(Server.Path("whole")), Bytes);
}

TEST_F(FtpSessionTest, NoSettingCanAddACommandOrRedirect)
{
    const struct {
        std::string FtpSite::*Setting;
        std::string Suffix;
        FtpResult Result;
    } cases[] = {
        {&FtpSite::User, "\r\nDELE a", FtpResult::NoConnection},
        {&FtpSite::Password, "\nDELE a", FtpResult::NoConnection},
        {&FtpSite::Password, "\0more"s, FtpResult::NoConnection},
        {&FtpSite::Host, "/other", FtpResult::NoConnection},
        {&FtpSite::Host, "@127.0.0.1", FtpResult::NoConnection},
        {&FtpSite::Host, ':' + std::to_string(Server.Site().Port), FtpResult::NoConnection},
        {&FtpSite::Directory, "\r\nDELE a", FtpResult::NoDirectory},
    };
    for (const auto& [setting, suffix, result] : cases) {
        FtpSite site = Server.Site();
        site.*setting += suffix;
        EXPECT_EQ(Session.Open(site), result) << suffix;
    }
    EXPECT_THAT(Server.Commands(), IsEmpty());

    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    EXPECT_EQ(Session.PutFile(LocalFile, "a\r\nDELE b"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "../a"), FtpResult::NotStored);
    EXPECT_EQ(Server.Commands().back(), "CWD incoming");
}

TEST_F(FtpSessionTest, GivesUpOnASilentServer)
{
    FtpSession impatient(2s);
    Server.Restart({.IgnoredCommand = "PASS"});
    EXPECT_EQ(impatient.Open(Server.Site()), FtpResult::NoConnection);
    Server.Restart({.IgnoredCommand = "STOR"});
    ASSERT_EQ(impatient.Open(Server.Site()), FtpResult::Ok);
    EXPECT_EQ(impatient.PutFile(LocalFile, "a.xml"), FtpResult::NotStored);
}

TEST_F(FtpSessionTest, TellsTheSizeOfARemoteFileAndRemovesIt)
{
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    EXPECT_EQ(Session.RemoteSize("a.bin"), std::nullopt);
    ASSERT_EQ(Session.PutFile(LocalFile, "a.bin"), FtpResult::Ok);
    EXPECT_EQ(Session.RemoteSize("a.bin"), Bytes.size());
    EXPECT_TRUE(Session.RemoveRemote("a.bin"));
    EXPECT_THAT(Server.Files(), IsEmpty());
    EXPECT_FALSE(Session.RemoveRemote("a.bin"));
    EXPECT_FALSE(Session.RemoveRemote("a.bin\r\nRMD incoming"));
    EXPECT_EQ(Session.RemoteSize("../local.bin"), std::nullopt);

    // What a server keeps of a broken put, and one that will neither delete nor overwrite it.
    Server.Restart({.DroppedFiles = "b.bin"});
    EXPECT_EQ(Session.PutFile(LocalFile, "b.bin"), FtpResult::NotStored);
    const std::optional<std::uintmax_t> remnant = Session.RemoteSize("b.bin");
    ASSERT_TRUE(remnant.has_value());
    EXPECT_LT(*remnant, Bytes.size());
    Server.Restart({.KeepsFiles = true});
    EXPECT_FALSE(Session.RemoveRemote("b.bin"));
    EXPECT_EQ(Session.PutFile(LocalFile, "b.bin"), FtpResult::NotStored);
    EXPECT_EQ(Session.RemoteSize("b.bin"), remnant);
}

TEST_F(FtpSessionTest, AStoppedSessionAbandonsAStalledPutAtOnce)
{
    std::stop_source stop;
    FtpSession session(FtpSession::DEFAULT_PATIENCE, stop.get_token());
    Server.Restart({.StalledFiles = "*"});
    ASSERT_EQ(session.Open(Server.Site()), FtpResult::Ok);
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(300ms);
        stop.request_stop();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.PutFile(LocalFile, "a.bin"), FtpResult::NotStored);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms + 200ms);
    EXPECT_EQ(session.PutFile(LocalFile, "b.bin"), FtpResult::NotStored);
    EXPECT_EQ(session.RemoteSize("a.bin"), std::nullopt);
}

} // namespace
} // namespace qx
