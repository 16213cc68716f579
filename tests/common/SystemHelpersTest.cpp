#include "common/SystemHelpers.h"

#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"
#include "support/host/StandInHost.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace qx {
namespace {

TEST(SystemHelpersTest, ANameCanBeClaimedOnce)
{
    const TempDir unique;
    // The temporary path serves as a name that no other run is likely to have claimed.
    EXPECT_TRUE(MutexRunning(nullptr, "", true, unique.Path()));
    // With the flag false, a name already claimed still gives true; with true, the second claim is
    // refused.
    EXPECT_TRUE(MutexRunning(nullptr, "", false, unique.Path()));
    EXPECT_FALSE(MutexRunning(nullptr, "", true, unique.Path()));
    EXPECT_TRUE(MutexRunning(nullptr, "", true, unique.Path("other")));
}

TEST(SystemHelpersTest, AChosenFolderEndsInOneSeparator)
{
    ScriptedFileDialogs dialogs;
    QXString folder = "/start";
    // No folder is set in the dialogs yet, which acts as a cancelled choice: the text stays as it
    // was.
    EXPECT_FALSE(GetDirectory(nullptr, folder, "Title"));
    EXPECT_EQ(folder, "/start");
    EXPECT_EQ(dialogs.LastRequest.Folder, "/start");

    // "/" already ends in a separator and gets no second one.
    for (const auto& [chosen, expected] : {std::pair("/data", "/data\\"), std::pair("/", "/")}) {
        dialogs.Folder = chosen;
        EXPECT_TRUE(GetDirectory(nullptr, folder, "Title"));
        EXPECT_EQ(folder, expected);
    }
}

TEST(SystemHelpersTest, ABrowserIsGivenItsFolderOnlyOnceItIsReady)
{
    RecordingWindow browser;
    // Only the second call, with 1, may send a message; its last argument arrives as LParam.
    SetSelProc(browser.Handle(), 2, 0, 42);
    SetSelProc(browser.Handle(), 1, 0, 42);
    ASSERT_EQ(browser.Received.size(), 1U);
    const TMessage& sent = browser.Received.front();
    EXPECT_EQ(std::tuple(sent.Msg, sent.WParam, sent.LParam), std::tuple(1126, 1, 42));
}

TEST(SystemHelpersTest, TheLastErrorFollowsAFullWidthColon)
{
    const std::string lead = "Open："_gbk;
    errno = ENOENT;
    EXPECT_EQ(GetLastErrMsg("Open"), lead + Utf8ToAnsi(std::system_category().message(ENOENT)));
    // An error number the system does not know leaves nothing after the colon.
    errno = 9999;
    EXPECT_EQ(GetLastErrMsg("Open"), lead);
}

TEST(SystemHelpersTest, WritingARegistryKeyCreatesItAndKeepsItsOtherValues)
{
    const TempDir folder;
    // Keeps the keys in a file of this test's own.
    SetRegistryFile(folder.Native() / "registry.json");
    QXProperty values{{"stale", "x"}};
    EXPECT_FALSE(ReadReg(HKEY_CURRENT_USER, "A\\B", values));
    EXPECT_TRUE(WriteReg(HKEY_CURRENT_USER, "A\\B", {}));
    EXPECT_TRUE(ReadReg(HKEY_CURRENT_USER, "A\\B", values));
    // Reading an existing key without values succeeds and clears what the caller had in the map.
    EXPECT_TRUE(values.empty());

    EXPECT_TRUE(WriteReg(HKEY_CURRENT_USER, "A\\B", {{"One", "1"}}));
    EXPECT_TRUE(WriteReg(HKEY_CURRENT_USER, "A\\B", {{"Two", "二"_gbk}}));
    EXPECT_TRUE(ReadReg(HKEY_CURRENT_USER, "A\\B", values));
    EXPECT_EQ(values.ToString(), "One=1 ;Two=二"_gbk);
}

class DeleteDirTest : public testing::Test {
protected:
    void SetUp() override
    {
        // "outside" lies beside "tree", so it shows whether a deletion followed a link out of the
        // tree.
        for (const char* name : {"tree\\a", "tree\\.hidden", "tree\\sub\\deep\\b", "tree\\z", "outside\\kept"}) {
            ASSERT_TRUE(ForceDirectories(ExtractFilePath(Folder.Path(name))) && WriteFile(Folder.Path(name), "x"));
        }
    }

    // Looks at the link itself, so one whose target is gone still counts as existing.
    bool Exists(const char* name) const { return exists(symlink_status(Folder.Native() / name)); }

    TempDir Folder;
};

TEST_F(DeleteDirTest, DeletesEverythingButWhatALinkPointsTo)
{
    create_directory_symlink(Folder.Native() / "outside", Folder.Native() / "tree/link");
    // An ordinary user cannot empty a folder without write and search permission, so the success
    // below means DeleteDir copes with that.
    permissions(Folder.Native() / "tree/sub", std::filesystem::perms::owner_read);
    EXPECT_FALSE(DeleteDir(Folder.Path("tree\\link\\"), false));
    // The added "." would lead through the link into its target, so this form must be refused too.
    EXPECT_FALSE(DeleteDir(Folder.Path("tree\\link\\.\\"), false));

    // False empties the folder and keeps it; true removes the folder as well.
    EXPECT_TRUE(DeleteDir(Folder.Path("tree\\"), false));
    EXPECT_TRUE(is_empty(Folder.Native() / "tree"));
    EXPECT_TRUE(DeleteDir(Folder.Path("tree\\"), true));
    EXPECT_FALSE(Exists("tree"));
    EXPECT_TRUE(Exists("outside/kept"));
}

TEST_F(DeleteDirTest, GoesOnAfterAFailureAndReportsIt)
{
    // A pipe is neither file nor folder. DeleteDir leaves it, and with it "sub", but must still
    // delete everything around it.
    ASSERT_EQ(mkfifo((Folder.Native() / "tree/sub/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(DeleteDir(Folder.Path("tree\\"), false));
    EXPECT_TRUE(Exists("tree/sub/pipe"));
    EXPECT_FALSE(Exists("tree/a") || Exists("tree/z") || Exists("tree/sub/deep"));
}

TEST_F(DeleteDirTest, DeletesNothingUnlessTheTextNamesAFolderWithItsSeparator)
{
    const std::filesystem::path before = std::filesystem::current_path();
    // If empty text were taken as the current folder, "tree" would be emptied and the last check
    // would fail.
    current_path(Folder.Native() / "tree");
    for (const std::string& text :
         {std::string(), Folder.Path("tree"), Folder.Path("missing\\"), Folder.Path("tree\\a\\")}) {
        EXPECT_FALSE(DeleteDir(text, true)) << text;
    }
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folder goes.
    current_path(before);
    EXPECT_TRUE(Exists("tree/a"));
}

} // namespace
} // namespace qx
