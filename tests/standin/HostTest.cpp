/*
 * Starts the host in its languages and on homes in different states, and checks what a start
 * leaves behind: system properties, code page, stored files, login state and thread data. Where
 * one start suffices, StandInHost supplies a started host; the restart test builds Host itself on
 * a directory of its own and has to call Start. GetSysProperty, AnsiCodePage, SendRequest and the
 * like take no host, so they concern the one running at that moment, and each host here is gone
 * before the next begins.
 */
#include "common/Translation.h"
#include "host/Services.h"
#include "host/comm/CReLoginHelper.h"
#include "host/comm/Requests.h"
#include "host/comm/ThreadData.h"
#include "host/params/TSysProperty.h"
#include "platform/system/Exception.h"
#include "standin/Layout.h"
#include "support/host/StandInHost.h"
#include "types/TException.h"

namespace qx::standin {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Host, StartsInEachLanguageWithSettingsThatAgree)
{
    // English is the row where the settings part: its texts use charset 437 while the code page
    // stays 936, and the menu captions remain Simplified Chinese.
    const struct {
        Language Chosen;
        const char* Name;
        int Charset;
        int CodePage;
        const char* ErrorCaption;
        const char* StartCaption;
    } cases[] = {
        {SIMPLIFIED_CHINESE, "Simplified Chinese", 936, 936, "错误", "开始"},
        {TRADITIONAL_CHINESE, "Traditional Chinese", 950, 950, "錯誤", "開始"},
        {ENGLISH, "English", 437, 936, "Error", "开始"},
    };
    for (const auto& expected : cases) {
        // Lives for one turn of the loop, so that the next language starts after this host has
        // ended.
        const StandInHost host(expected.Chosen);
        EXPECT_EQ(GetSysProperty(property::LANGUAGE), expected.Name);
        EXPECT_EQ(TDLLWrapper::GetCurrentCharset(), expected.Charset);
        EXPECT_EQ(AnsiCodePage(), expected.CodePage);
        EXPECT_EQ(AnsiToUtf8(TranslateText("BLCMN01")), expected.ErrorCaption);

        QXIniPlus menu;
        SysProperty().GetMenu(menu);
        EXPECT_EQ(AnsiToUtf8(menu.GetValue("MENU", "MnuMnuDsp")), expected.StartCaption);
        EXPECT_EQ(host.LoadPlugin().Entries.size(), 7U);
    }
}

TEST(Host, KeepsKeyAndDataBetweenStartsAndMendsItsOwnFiles)
{
    namespace fs = std::filesystem;
    const TempDir parent;
    const fs::path home = parent.Native() / "功能"; // the first character ends in a backslash in Big5
    const ScopedCodePage codePage(CODE_PAGE_GBK);
    const ScriptedBoxes boxes;
    {
        Host first(home, SIMPLIFIED_CHINESE);
        ASSERT_TRUE(first.Start());
        ASSERT_TRUE(SendRequest("SYTESTDT", {}));
        ASSERT_TRUE(WriteEncryptFile(first.Home().Path("mine"), "kept"));
        const QXString menuFile = first.Home().Path("SysProp\\MENU.INI");
        // The menu does hold this key, so its absence from the raw bytes shows that the file is
        // not kept as plain text.
        EXPECT_THAT(ReadFile(menuFile).value(), Not(HasSubstr("MnuMnuDsp")));
        // The key file may be read and written by its owner and by nobody else.
        EXPECT_EQ(fs::status(NativePath(first.Home().Path(layout::KEY))).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        // Spoils a file that the host writes itself; the second start has to restore it, as the
        // menu at the end shows.
        ASSERT_TRUE(WriteFile(menuFile, "damaged"));
    }

    // The same home in another language. "mine" can be read only if the key was kept, and the one
    // journaled request shows that the database was kept as well.
    Host second(home, TRADITIONAL_CHINESE);
    ASSERT_TRUE(second.Start());
    QXString text;
    EXPECT_TRUE(ReadEncryptFile(second.Home().Path("mine"), text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(second.Bank().Requests().size(), 1U);
    QXIniPlus menu;
    SysProperty().GetMenu(menu);
    EXPECT_FALSE(menu.empty());
}

TEST(Host, RefusesAHomeThatItCannotUse)
{
    const TempDir parent;
    ASSERT_TRUE(WriteFile(parent.Path("file"), ""));
    // The first name is already taken by a plain file. The second is Korean and has no form in
    // GBK, the code page of the chosen language.
    for (const char* name : {"file", "집"}) {
        EXPECT_THROW(Host(parent.Native() / name, SIMPLIFIED_CHINESE), Exception) << name;
    }
}

TEST(Host, LogsInOnlyWhileTheLineIsUp)
{
    StandInHost host;
    const int firstLogin = GetSysPropertyInt(property::LAST_LOGIN_TIME);
    host.Bank().SetUp(false);
    EXPECT_THROW(QXCom().TestCom("TEST"), TException);
    // With the line down TestCom throws, whereas LogIn returns normally and shows the failure only
    // in the connect state.
    host.Host.LogIn();
    EXPECT_EQ(GetConnectState(), csNotLoggedIn);

    host.Bank().SetUp(true);
    host.Host.LogIn();
    EXPECT_EQ(GetConnectState(), csConnected);
    EXPECT_GT(GetSysPropertyInt(property::LAST_LOGIN_TIME), firstLogin);

    const int mainThread = GetSysPropertyInt(property::MAIN_THREAD);
    // The id of the main thread can be adopted. The number after it belongs to no thread that was
    // set up, and both initialisers refuse it.
    EXPECT_NO_THROW(AdoptThreadData(mainThread));
    EXPECT_THROW(InitCryptThreadData(mainThread + 1), TException);
    EXPECT_THROW(QXCom().InitThreadGlobalData(mainThread + 1), TException);
}

} // namespace
} // namespace qx::standin
