/*
 * Drives an FtpSession against a local FTP server and compares what the session returns with the
 * commands the server received and the files it holds. Restart gives the server a set of faults,
 * such as refused commands, dropped transfers or silence, while the files it already holds stay.
 * Several tests open the session once and keep using it over restarts and lost connections, so
 * they rely on it to connect again by itself and to return to the site's directory. Tests about
 * waiting use a shorter patience or a stop token.
 */
#include "platform/system/FtpSession.h"

#include "platform/system/Files.h"
#include "platform/system/IoFaults.h"
#include "support/FtpServer.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qx {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// GoogleTest builds a new fixture for each test, so server, directory, session and local file are
// not shared between tests.
class FtpSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 100'000; ++i) {
            // The values repeat every 251 bytes, which does not divide a block of a power of two,
            // so a block lost, doubled or swapped changes the content. They include \0, \r and \n,
            // which a transfer as text could alter.
            Bytes += static_cast<char>(i % 251);
        }
        ASSERT_TRUE(WriteFile(LocalFile, Bytes));
    }

    FtpServer Server;
    TempDir Dir;
    // Built from Dir, so it has to stay declared after it.
    std::string LocalFile = Dir.Path("local.bin");
    std::string Bytes;
    // Declared last and therefore destroyed first, while the server still exists.
    FtpSession Session;
};

TEST_F(FtpSessionTest, StoresFilesInActiveBinaryModeOverOneConnection)
{
    // The session has to go straight to the server although the environment names a proxy.
    qputenv("ftp_proxy", "http://127.0.0.1:1");
    {
        // The end of this block destroys the session, which sends the QUIT expected at the end of
        // the list; the commands are therefore read after it.
        FtpSession session;
        ASSERT_EQ(session.Open(Server.Site()), FtpResult::Ok);
        EXPECT_EQ(session.PutFile(LocalFile, "a.xml"), FtpResult::Ok);
        // In an FTP URL, %41 would stand for A, # and ? could end the path, and ;type=a would ask
        // for a text transfer. The name has to reach the server as it is written.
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
        // Opening ends with the change of directory, so the last command shows the path unaltered:
        // neither the dots nor the slash at the end are tidied away.
        EXPECT_EQ(Server.Commands().back(), "CWD " + directory);
    }
}

TEST_F(FtpSessionTest, TellsConnectionFromDirectoryFailures)
{
    FtpSite wrongPassword = Server.Site();
    wrongPassword.Password = "wrong";
    EXPECT_EQ(Session.Open(wrongPassword), FtpResult::LoginRefused);

    FtpSite wrongDirectory = Server.Site();
    wrongDirectory.Directory = "missing";
    EXPECT_EQ(Session.Open(wrongDirectory), FtpResult::NoDirectory);
    // With the site's directory not entered, a put has to fail rather than land wherever the login
    // left the session.
    EXPECT_EQ(Session.PutFile(LocalFile, "a.xml"), FtpResult::NotStored);

    Server.Stop();
    EXPECT_EQ(Session.Open(Server.Site()), FtpResult::NoConnection);
    Server.Restart();
    // A session that failed to open can be opened again; the same object served all the attempts
    // above.
    EXPECT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
}

TEST_F(FtpSessionTest, FilesAfterAFailedOneStillReachTheDirectory)
{
    Server.Restart({.RefusedFiles = "refused", .DroppedFiles = "dropped"});
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    // A local file that is missing, or is a directory, gives NotStored like a broken transfer.
    // Refused is kept for a server that answered no, and LastReply then holds its words.
    EXPECT_EQ(Session.PutFile(Dir.Path("missing"), "missing"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(Dir.Path(), "folder"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "refused"), FtpResult::Refused);
    EXPECT_THAT(Session.LastReply(), StartsWith("550 "));
    EXPECT_EQ(Session.PutFile(LocalFile, "dropped"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "whole"), FtpResult::Ok);

    EXPECT_THAT(Server.Files(), ElementsAre("dropped", "whole"));
    // NotStored does not mean that the server holds nothing: the dropped transfer left the
    // beginning of the file there.
    EXPECT_LT(ReadFile(Server.Path("dropped"))->size(), Bytes.size());
    EXPECT_EQ(ReadFile(Server.Path("whole")), Bytes);
}

TEST_F(FtpSessionTest, NoSettingCanAddACommandOrRedirect)
{
    // Each case appends its suffix to one setting of a site that works. The suffix with \0 needs
    // its s: as a plain literal it would end at the NUL and append nothing.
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
    // No command arrived for any case, not even a login for the bad directory, so the settings are
    // turned down before anything is sent.
    EXPECT_THAT(Server.Commands(), IsEmpty());

    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    EXPECT_EQ(Session.PutFile(LocalFile, "a\r\nDELE b"), FtpResult::NotStored);
    EXPECT_EQ(Session.PutFile(LocalFile, "../a"), FtpResult::NotStored);
    // The last command is still that of the opening, so neither name caused a command of its own.
    EXPECT_EQ(Server.Commands().back(), "CWD incoming");
}

TEST_F(FtpSessionTest, GivesUpOnASilentServer)
{
    // Two seconds bound each wait for the silent server. Silence during the login counts as no
    // connection; silence after it only fails the put.
    FtpSession impatient(2s);
    Server.Restart({.IgnoredCommand = "PASS"});
    EXPECT_EQ(impatient.Open(Server.Site()), FtpResult::NoConnection);
    Server.Restart({.IgnoredCommand = "STOR"});
    ASSERT_EQ(impatient.Open(Server.Site()), FtpResult::Ok);
    EXPECT_EQ(impatient.PutFile(LocalFile, "a.xml"), FtpResult::NotStored);
}

TEST_F(FtpSessionTest, StatTellsAHeldFileFromAMissingOneAndFromNoAnswer)
{
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    ASSERT_EQ(Session.PutFile(LocalFile, "held.bin"), FtpResult::Ok);
    Server.Restart({.DroppedFiles = "remnant.bin"});
    // No new Open is needed after the restart: the put connects again by itself, and the server
    // then cuts it.
    ASSERT_EQ(Session.PutFile(LocalFile, "remnant.bin"), FtpResult::NotStored);
    // The size is read from the server's own file, since the point where the transfer was cut is
    // not fixed.
    const std::uintmax_t remnant = ReadFile(Server.Path("remnant.bin"))->size();
    ASSERT_LT(remnant, Bytes.size());
    ASSERT_TRUE(ForceDirectories(Server.Path("folder")));

    // Missing is expected only where the server gave an answer that settles it. If SIZE, MLST and
    // LIST are all refused, or no answer comes, the state is Unknown even for a file that is
    // there. Size is 0 in every state but Held.
    const struct {
        FtpFaults Faults;
        bool IsServerGone;
        std::string Name;
        RemoteState State;
        std::uintmax_t Size;
    } cases[] = {
        {{}, false, "held.bin", RemoteState::Held, Bytes.size()},
        {{}, false, "remnant.bin", RemoteState::Held, remnant},
        {{}, false, "missing.bin", RemoteState::Missing, 0},
        {{}, false, "folder", RemoteState::Missing, 0}, // not a file
        {{}, false, "../held.bin", RemoteState::Unknown, 0},
        // A refused command only passes the question on: to an MLST entry, then to the listing.
        {{.RefusedCommands = {"SIZE"}}, false, "held.bin", RemoteState::Held, Bytes.size()},
        {{.DeniedCommands = {"SIZE"}}, false, "held.bin", RemoteState::Held, Bytes.size()},
        {{.DeniedCommands = {"SIZE"}}, false, "missing.bin", RemoteState::Missing, 0},
        {{.DeniedCommands = {"SIZE", "MLST"}}, false, "held.bin", RemoteState::Held, Bytes.size()},
        {{.RefusedCommands = {"SIZE", "MLST"}}, false, "remnant.bin", RemoteState::Held, remnant},
        {{.RefusedCommands = {"SIZE", "MLST"}}, false, "missing.bin", RemoteState::Missing, 0},
        {{.RefusedCommands = {"SIZE", "MLST"}}, false, "folder", RemoteState::Missing, 0},
        {{.RefusedCommands = {"SIZE", "MLST", "LIST"}}, false, "held.bin", RemoteState::Unknown, 0},
        {{.RefusedCommands = {"SIZE", "MLST", "LIST"}}, false, "missing.bin", RemoteState::Unknown, 0},
        {{.IgnoredCommand = "SIZE"}, false, "held.bin", RemoteState::Unknown, 0},
        {{}, true, "held.bin", RemoteState::Unknown, 0},
    };
    // The case with an ignored SIZE waits until the patience runs out, so a short one is used.
    FtpSession impatient(2s);
    for (const auto& [faults, isServerGone, name, state, size] : cases) {
        Server.Restart(faults);
        if (isServerGone) {
            Server.Stop();
        }
        // With the server gone the opening fails, and Stat is asked all the same: it has to say
        // Unknown, not Missing.
        ASSERT_EQ(impatient.Open(Server.Site()), isServerGone ? FtpResult::NoConnection : FtpResult::Ok);
        const RemoteFile stat = impatient.Stat(name);
        EXPECT_EQ(stat.State, state) << name;
        EXPECT_EQ(stat.Size, size) << name;
    }
}

// A reply to SIZE without a usable number is no answer: the question goes on to the file's MLST entry.
TEST_F(FtpSessionTest, ASizeReplyWithoutAUsableNumberPassesTheQuestionOn)
{
    ASSERT_TRUE(WriteFile(Server.Path("held.bin"), Bytes));
    for (const std::string reply :
         {"213 12abc", "213 ", "213 -5", "213 +7", "213 99999999999999999999999", "213 1e3", "250 100000"}) {
        Server.Restart({.SizeReply = reply});
        ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
        const RemoteFile stat = Session.Stat("held.bin");
        EXPECT_EQ(stat.State, RemoteState::Held) << reply;
        // The size has to be the true 100,000. Reading just the leading digits would give 12 for
        // "213 12abc" and 1 for "213 1e3".
        EXPECT_EQ(stat.Size, Bytes.size()) << reply;
    }
}

// Reads what the process writes to its standard output while it lives.
class StandardOutput {
public:
    // The initialisers have run by now, so FSaved already refers to the real output when the
    // temporary file takes its place.
    StandardOutput()
    {
        // Text still held in the buffer was printed earlier and would otherwise land in the
        // temporary file.
        std::fflush(stdout);
        ::dup2(::fileno(FFile.get()), STDOUT_FILENO);
    }

    // Puts the real output back and returns what was caught. It may be called once, because it
    // closes the saved descriptor.
    std::string Text()
    {
        // Buffered text has to reach the temporary file before the descriptor is switched back.
        std::fflush(stdout);
        ::dup2(FSaved, STDOUT_FILENO);
        ::close(FSaved);
        // Tells the destructor that the output is already restored.
        FSaved = -1;
        // Descriptors joined by dup2 share one file offset, so what was written through standard
        // output has moved the position that ftell reports here, which is the length of the text.
        std::string text(static_cast<std::size_t>(std::ftell(FFile.get())), '\0');
        std::rewind(FFile.get());
        text.resize(std::fread(text.data(), 1, text.size(), FFile.get()));
        return text;
    }

    ~StandardOutput()
    {
        // Reached when the object ends without a call of Text, so that the process does not lose
        // its output.
        if (FSaved >= 0) {
            Text();
        }
    }

    // A copy would hold the same descriptor, and each of the two would restore and close it.
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> FFile{std::tmpfile(), std::fclose};
    int FSaved = ::dup(STDOUT_FILENO);
};

TEST_F(FtpSessionTest, PrintsNothing)
{
    StandardOutput output;
    const FtpResult opened = Session.Open(Server.Site());
    const FtpResult put = Session.PutFile(LocalFile, "a.bin");
    const RemoteFile held = Session.Stat("a.bin");
    const RemoteFile missing = Session.Stat("b.bin");
    const Comparison compared = Session.CompareWithLocal("a.bin", LocalFile);
    const Removal removed = Session.RemoveRemote("a.bin");
    // The output is restored before the first check, so that failure messages of the test itself
    // are neither caught nor hidden. The results are kept in variables until then.
    const std::string printed = output.Text();

    EXPECT_EQ(printed, "");
    EXPECT_EQ(opened, FtpResult::Ok);
    EXPECT_EQ(put, FtpResult::Ok);
    EXPECT_EQ(held.State, RemoteState::Held);
    EXPECT_EQ(missing.State, RemoteState::Missing);
    EXPECT_EQ(compared, Comparison::Same);
    EXPECT_EQ(removed, Removal::Removed);
}

TEST_F(FtpSessionTest, ComparesTheServersFileWithTheLocalOne)
{
    std::string changed = Bytes;
    // One flipped bit in the middle keeps the length, so only the content can tell the two apart.
    changed[Bytes.size() / 2] ^= 1;
    const std::pair<const char*, std::string> held[] = {
        {"same.bin", Bytes},         {"byte.bin", changed}, {"shorter.bin", Bytes.substr(0, Bytes.size() - 1)},
        {"longer.bin", Bytes + 'x'}, {"empty.bin", ""},
    };
    for (const auto& [name, bytes] : held) {
        ASSERT_TRUE(WriteFile(Server.Path(name), bytes));
    }

    // Without SIZE the lengths cannot be compared beforehand. "shorter.bin" is then a true
    // beginning of the local file and "longer.bin" has it as its beginning, so the difference
    // shows only where one of them ends.
    const FtpFaults withoutSize = {.RefusedCommands = {"SIZE"}};
    const struct {
        FtpFaults Faults;
        std::string Name;
        Comparison Result;
    } cases[] = {
        {{}, "same.bin", Comparison::Same},
        {{}, "byte.bin", Comparison::Differs},
        {{}, "shorter.bin", Comparison::Differs},
        {{}, "longer.bin", Comparison::Differs},
        {{}, "empty.bin", Comparison::Differs},
        {{}, "missing.bin", Comparison::Unknown}, // a refused read looks the same
        // The bytes alone decide.
        {withoutSize, "same.bin", Comparison::Same},
        {withoutSize, "byte.bin", Comparison::Differs},
        {withoutSize, "shorter.bin", Comparison::Differs},
        {withoutSize, "longer.bin", Comparison::Differs},
        {{.RefusedCommands = {"RETR"}}, "same.bin", Comparison::Unknown},
        {{.RefusedCommands = {"SIZE,RETR"}}, "same.bin", Comparison::Unknown},
    };
    for (const auto& [faults, name, result] : cases) {
        Server.Restart(faults);
        ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
        EXPECT_EQ(Session.CompareWithLocal(name, LocalFile), result) << name;
    }
    // A read broken off at a difference leaves the session able to go on.
    Server.Restart({.RefusedCommands = {"SIZE"}});
    EXPECT_EQ(Session.CompareWithLocal("byte.bin", LocalFile), Comparison::Differs);
    EXPECT_EQ(Session.CompareWithLocal("same.bin", LocalFile), Comparison::Same);

    Server.Restart();
    // A local file that cannot be read gives Unknown, not Differs: a comparison that did not take
    // place proves no difference.
    EXPECT_EQ(Session.CompareWithLocal("same.bin", Dir.Path("missing")), Comparison::Unknown);
    EXPECT_EQ(Session.CompareWithLocal("same.bin", Dir.Path()), Comparison::Unknown);
    EXPECT_EQ(Session.CompareWithLocal("../same.bin", LocalFile), Comparison::Unknown);
}

TEST_F(FtpSessionTest, RemovesOnlyInTheSitesDirectory)
{
    ASSERT_TRUE(WriteFile(Server.Path("a.bin"), Bytes));
    // A file of the same name in the login directory would be the one lost if a removal ran before
    // the change of directory.
    ASSERT_TRUE(WriteFile(Server.LoginPath("a.bin"), Bytes));
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);

    Server.Restart({.KeepsFiles = true});
    EXPECT_EQ(Session.RemoveRemote("a.bin"), Removal::Refused);
    EXPECT_THAT(Server.Files(), ElementsAre("a.bin"));

    // The connection was dropped, and the next one begins in the login directory.
    Server.Restart();
    EXPECT_EQ(Session.RemoveRemote("a.bin"), Removal::Removed);
    EXPECT_THAT(Server.Files(), IsEmpty());
    EXPECT_TRUE(ReadFile(Server.LoginPath("a.bin")));
    // The file is gone by now, so Refused does not tell that the server still holds it.
    EXPECT_EQ(Session.RemoveRemote("a.bin"), Removal::Refused);
    EXPECT_EQ(Session.RemoveRemote("a.bin\r\nRMD incoming"), Removal::Unknown);

    Server.Stop();
    EXPECT_EQ(Session.RemoveRemote("a.bin"), Removal::Unknown);
    EXPECT_TRUE(ReadFile(Server.LoginPath("a.bin")));
}

TEST_F(FtpSessionTest, TheSeamFailsARequestAsADropWould)
{
    // Refuses one request to the server, the first after it is armed.
    class DropOne : public IoFaults {
    public:
        // Returning false makes the step fail. The refusal disarms itself, so exactly one request
        // fails and the one after it runs normally, and the target is kept for the check at the
        // end.
        bool Allow(IoStep step, std::string_view target) override
        {
            if (step != IoStep::FtpCommand || !IsArmed) {
                return true;
            }
            IsArmed = false;
            Targets.emplace_back(target);
            return false;
        }

        bool IsArmed = false;
        std::vector<std::string> Targets;
    } drop;
    // Declared after drop, so it ends before the object it refers to.
    const Seam<IoFaults>::Replacement replacement(IoFaultSeam(), drop);

    drop.IsArmed = true;
    EXPECT_EQ(Session.Open(Server.Site()), FtpResult::NoConnection);
    // The refusal takes effect before anything is sent: the server saw no command of the failed
    // opening.
    EXPECT_THAT(Server.Commands(), IsEmpty());
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    // Stands in the login directory under the same name, to show that a removal after a new
    // connection acts in the site's directory.
    ASSERT_TRUE(WriteFile(Server.LoginPath("held.bin"), Bytes));
    ASSERT_EQ(Session.PutFile(LocalFile, "held.bin"), FtpResult::Ok);

    // Each function returns true if its request reports the failure in its own way: NotStored for
    // a put, Unknown for the others.
    const std::pair<const char*, std::function<bool()>> requests[] = {
        {"PutFile", [&] { return Session.PutFile(LocalFile, "new.bin") == FtpResult::NotStored; }},
        {"Stat", [&] { return Session.Stat("held.bin").State == RemoteState::Unknown; }},
        {"CompareWithLocal", [&] { return Session.CompareWithLocal("held.bin", LocalFile) == Comparison::Unknown; }},
        {"RemoveRemote", [&] { return Session.RemoveRemote("held.bin") == Removal::Unknown; }},
    };
    for (const auto& [request, failsAsADrop] : requests) {
        const auto logins = [&] { return std::ranges::count(Server.Commands(), "USER reporter"s); };
        const auto loginsBefore = logins();
        drop.IsArmed = true;
        EXPECT_TRUE(failsAsADrop()) << request;
        // The failed request must not connect again on its own; the login is left to the next
        // request, which adds exactly one.
        EXPECT_EQ(logins(), loginsBefore) << request;
        EXPECT_THAT(Server.Files(), ElementsAre("held.bin")) << request;
        // The next request makes the connection again and acts in the site's directory.
        EXPECT_EQ(Session.Stat("held.bin").State, RemoteState::Held) << request;
        EXPECT_EQ(logins(), loginsBefore + 1) << request;
    }
    drop.IsArmed = true;
    EXPECT_EQ(Session.Stat("held.bin").State, RemoteState::Unknown);
    // The removal is the first request after a drop, so it has to log in and enter the directory
    // itself before it deletes.
    EXPECT_EQ(Session.RemoveRemote("held.bin"), Removal::Removed);
    EXPECT_THAT(Server.Files(), IsEmpty());
    EXPECT_TRUE(ReadFile(Server.LoginPath("held.bin")));
    // Opening has no target and gives an empty one. Then come the put of "new.bin", the three
    // other requests of the table and the last Stat, which all name "held.bin".
    EXPECT_THAT(drop.Targets, ElementsAre("", "new.bin", "held.bin", "held.bin", "held.bin", "held.bin"));
}

TEST_F(FtpSessionTest, ARequestAfterTheServerHungUpOnASilenceGoesThrough)
{
    Server.Restart({.IdleTimeout = 200ms});
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    // The order matters: the put makes the file that the next two requests read and the last one
    // removes.
    const std::pair<const char*, std::function<bool()>> requests[] = {
        {"PutFile", [&] { return Session.PutFile(LocalFile, "a.bin") == FtpResult::Ok; }},
        {"Stat", [&] { return Session.Stat("a.bin").State == RemoteState::Held; }},
        {"CompareWithLocal", [&] { return Session.CompareWithLocal("a.bin", LocalFile) == Comparison::Same; }},
        {"RemoveRemote", [&] { return Session.RemoveRemote("a.bin") == Removal::Removed; }},
    };
    for (const auto& [request, goesThrough] : requests) {
        // Longer than the 200 ms after which the server hangs up, so each request finds its
        // connection closed. It has to succeed on a new one, not report the loss.
        std::this_thread::sleep_for(700ms);
        EXPECT_TRUE(goesThrough()) << request;
    }
}

TEST_F(FtpSessionTest, ServersThatLoseOrRenameAConfirmedFile)
{
    Server.Restart({.LostFiles = "lost.bin"});
    ASSERT_EQ(Session.Open(Server.Site()), FtpResult::Ok);
    // Ok says only that the server confirmed the file. Whether it is kept shows in the Stat that
    // follows.
    EXPECT_EQ(Session.PutFile(LocalFile, "lost.bin"), FtpResult::Ok);
    EXPECT_EQ(Session.Stat("lost.bin").State, RemoteState::Missing);
    EXPECT_THAT(Server.Files(), IsEmpty());

    const std::string newer = Dir.Path("newer.bin");
    ASSERT_TRUE(WriteFile(newer, Bytes + "newer"));
    Server.Restart({.RenamesOnCollision = true});
    ASSERT_EQ(Session.PutFile(LocalFile, "a.bin"), FtpResult::Ok);
    EXPECT_EQ(Session.PutFile(newer, "a.bin"), FtpResult::Ok);
    EXPECT_EQ(Session.PutFile(newer, "a.bin"), FtpResult::Ok);
    const RemoteFile stat = Session.Stat("a.bin");
    EXPECT_EQ(stat.State, RemoteState::Held);
    // The put under a taken name was confirmed but stored as "a.bin.1", so "a.bin" still has the
    // old 100,000 bytes and not the newer 100,005. Size and comparison reveal what the result of
    // the put does not.
    EXPECT_EQ(stat.Size, Bytes.size());
    EXPECT_EQ(Session.CompareWithLocal("a.bin", newer), Comparison::Differs);
    EXPECT_THAT(Server.Files(), ElementsAre("a.bin", "a.bin.1", "a.bin.2"));
    EXPECT_EQ(ReadFile(Server.Path("a.bin.1")), Bytes + "newer");

    // One that keeps what it holds.
    Server.Restart({.KeepsFiles = true});
    EXPECT_EQ(Session.PutFile(newer, "a.bin"), FtpResult::Refused);
    EXPECT_EQ(Session.RemoveRemote("a.bin"), Removal::Refused);
    EXPECT_EQ(Session.CompareWithLocal("a.bin", LocalFile), Comparison::Same);
}

TEST_F(FtpSessionTest, AStopCutsOnlyTheSessionsOwnSockets)
{
    std::stop_source stop;
    FtpSession session(FtpSession::DEFAULT_PATIENCE, stop.get_token());
    // The put and the comparison open and close data connections, which frees the descriptor
    // numbers that the pairs below can take.
    ASSERT_EQ(session.Open(Server.Site()), FtpResult::Ok);
    ASSERT_EQ(session.PutFile(LocalFile, "a.bin"), FtpResult::Ok);
    ASSERT_EQ(session.CompareWithLocal("a.bin", LocalFile), Comparison::Same);

    // Other parts of the process open sockets, which take the lowest free numbers: among them those of the data
    // connections that the session has closed.
    std::vector<std::array<int, 2>> others(8);
    for (auto& pair : others) {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()), 0);
    }
    // If the session still remembered the numbers of its closed sockets, the stop would now cut
    // sockets of others.
    stop.request_stop();
    for (const auto& [one, other] : others) {
        char byte = 'x';
        // MSG_NOSIGNAL turns a cut socket into a failed check instead of a SIGPIPE that ends the
        // process, and MSG_DONTWAIT keeps the receive from hanging.
        EXPECT_EQ(::send(one, &byte, 1, MSG_NOSIGNAL), 1) << one;
        EXPECT_EQ(::recv(other, &byte, 1, MSG_DONTWAIT), 1) << other;
        ::close(one);
        ::close(other);
    }
    // The session's own connection is affected by the stop, and it does not make a new one.
    EXPECT_EQ(session.Stat("a.bin").State, RemoteState::Unknown);
}

TEST_F(FtpSessionTest, AStoppedSessionAbandonsAStalledPutAtOnce)
{
    std::stop_source stop;
    FtpSession session(FtpSession::DEFAULT_PATIENCE, stop.get_token());
    Server.Restart({.StalledFiles = "*"});
    ASSERT_EQ(session.Open(Server.Site()), FtpResult::Ok);
    // The put blocks this thread, so the stop has to come from another. The jthread joins when it
    // is destroyed, before the stop source it refers to.
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(300ms);
        stop.request_stop();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.PutFile(LocalFile, "a.bin"), FtpResult::NotStored);
    // Without the stop only the patience would end the put; a busy machine stops it well within half of that.
    EXPECT_LT(std::chrono::steady_clock::now() - start, FtpSession::DEFAULT_PATIENCE / 2);
    // A stop is final for the session: later requests fail too, since a stop token cannot be
    // reset.
    EXPECT_EQ(session.PutFile(LocalFile, "b.bin"), FtpResult::NotStored);
    EXPECT_EQ(session.Stat("a.bin").State, RemoteState::Unknown);
}

} // namespace
} // namespace qx
