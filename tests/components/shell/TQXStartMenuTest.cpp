/*
 * Builds a start menu from entries and grants that each test describes, then checks which entries
 * show, in what order, and which calls reach the plugins. AddEntry describes an entry and Grant
 * allows it; Load builds the tree hidden, and ShowMenu decides what becomes visible. SetUpMenu
 * stands for the whole course where the plugins matter as well. Both suite names are aliases of
 * one rig, so they share its helpers and state.
 */
#include "StartMenuRig.h"
#include "platform/system/Exception.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StartMenuTest = StartMenuRig;
using PluginHostTest = StartMenuRig;

// The captions of the visible entries, with those below each in brackets.
std::string Shown(const TMenuItem* parent)
{
    std::string text;
    for (const TMenuItem* item : parent->Items()) {
        if (item->Visible()) {
            // The brackets depend on Count, which includes hidden children, so an entry whose
            // children are all hidden reads as G().
            text += (text.empty() ? "" : " ") + item->Caption() + (item->Count() > 0 ? "(" + Shown(item) + ")" : "");
        }
    }
    return text;
}

TEST_F(StartMenuTest, BuildsHiddenEntriesWithTheirIcons)
{
    AddEntry("Early", "SC000001"); // before its parent, so attached in the second pass
    AddEntry("SC000001", "MENU");
    AddEntry("Line", "SC000001", {{"MnuMnuDsp", "-"}});
    AddEntry("Orphan", "Nobody");
    Load();

    EXPECT_EQ(Shown(Menu.Items()), "");
    EXPECT_THAT(Item("SC000001").Items(), ElementsAre(&Item("Line"), &Item("Early")));
    EXPECT_EQ(Menu.GetMenuItemByName("Early1", false), &Item("Early"));
    // An entry whose parent never turns up is not in the menu.
    EXPECT_EQ(Menu.GetMenuItemByName("Orphan", true), nullptr);
    EXPECT_EQ(Item("Early").ImageIndex, 1);
    EXPECT_EQ(SmallImages.Count(), 2);
    EXPECT_NE(LargeImages.Image(0), LargeImages.Image(1)); // its own, and the default one

    Load();
    EXPECT_EQ(Menu.Items()->Count(), 1);
    // The entries are replaced by a second load, as the count of 1 shows, but the two images of
    // the first load stay in the list, so index 1 becomes 3.
    EXPECT_EQ(Item("Early").ImageIndex, 3);
}

TEST_F(StartMenuTest, FaultyMenuFiles)
{
    // Keeps the file as the rig prepared it, so that each later case can start from it again.
    const QXIniPlus rootOnly = File;
    AddEntry("A", "MENU");
    AddEntry("Second", "Second");
    Load();
    EXPECT_EQ(Menu.Items()->Count(), 0);

    File.clear();
    AddEntry("Top", "Top");
    EXPECT_THROW(Load(), TException);

    // A blank, a leading digit, and a name that differs from A only in case: none of them can
    // become the name of a further item.
    for (const char* key : {"a b", "9", "a"}) {
        File = rootOnly;
        AddEntry("A", "MENU");
        AddEntry(key, "MENU");
        EXPECT_THROW(Load(), Exception) << key;
    }

    File = rootOnly;
    Grant("Unknown");
    AddGranted("A", "MENU", {{"MnuDspLvl", "first"}});
    // Load accepts both the grant for an entry that does not exist and the position that is no
    // number; the exception comes only when the menu is shown.
    Load();
    EXPECT_THROW(Menu.ShowMenu(""), Exception);
}

TEST_F(StartMenuTest, ShowsWhatTheUsersTypeFlagAndAuthorityGrant)
{
    const std::pair<const char*, const char*> grants[] = {
        {"A", "AucMnuTyp=A ;AucMnuFlg=2"},
        {"L", "AucMnuTyp=L"},
        {"N", "AucMnuTyp=N"},
        {"P", "AucMnuTyp=P"},
        {"P1", "AucMnuTyp=P ;AucMnuFlg=1"},
        {"P2", "AucMnuTyp=P ;AucMnuFlg=2"},
        {"Bit0", "AucBitPos=0"},
        {"Bit1", "AucBitPos=1"},
        {"Bit01", "AucBitPos=01"},
    };
    AddEntry("G", "MENU");
    AddEntry("Line", "G", {{"MnuMnuDsp", "-"}});
    for (const auto& [key, grant] : grants) {
        AddEntry(key, "G");
        Grant(key, QXProperty(grant));
    }
    Load();

    // Each case is the user's type, the flag and the expected menu. With type P, flag C adds P2, G
    // adds N and P1, and g adds all three. The types are case-sensitive, so p gets only what the
    // authority text grants. Line has no grant and turns up in no case.
    const std::array<const char*, 3> cases[] = {
        {"A", "C", "G(A N)"},
        {"L", "", "G(L N)"},
        {"P", "C", "G(P P2 Bit1)"},
        {"P", "G", "G(N P P1 Bit1)"},
        {"P", "g", "G(N P P1 P2 Bit1)"},
        {"p", "G", "G(Bit1)"},
        {"N", "", "G(Bit1)"},
    };
    for (const auto& [type, flag, shown] : cases) {
        SetSysProperty(property::USER_TYPE, type);
        SetSysProperty(property::USER_FLAGS, flag);
        // Positions in the authority text count from 0. In 0x, position 0 holds a 0 and hides
        // Bit0, while position 1 holds something else and shows Bit1, though not for types A and
        // L.
        Menu.ShowMenu("0x");
        EXPECT_EQ(Shown(Menu.Items()), shown) << type << flag;
    }
    // Type N and the empty flag are still set from the last case, where only Bit1 was left; a 0 at
    // its position hides that too.
    Menu.ShowMenu("00");
    EXPECT_EQ(Shown(Menu.Items()), "");
}

TEST_F(StartMenuTest, PositionsAreMovesInTheOrderOfTheGrants)
{
    AddGranted("A", "MENU", {{"MnuDspLvl", "1"}});
    AddGranted("B", "MENU", {{"MnuDspLvl", "99"}});
    AddGranted("C", "MENU");
    AddGranted("D", "MENU", {{"MnuDspLvl", "0"}});
    SetUpMenu();
    // Starting from A B C D, moving A to 1 gives B A C D, moving B to 99 puts it last as A C D B,
    // C stays, and moving D to 0 gives D A C B. Another order of the grants could end differently.
    EXPECT_EQ(Shown(Menu.Items()), "D A C B");
}

TEST_F(StartMenuTest, TakenOverItemsOutlastShowingAndReloading)
{
    int clicks = 0;
    TPopupMenu designed(nullptr);
    TMenuItem* tools = designed.Items()->Add(new TMenuItem(&designed, "Tools"));
    tools->SetName("Tools");
    tools->Add(new TMenuItem(&designed, "Run", [&] { ++clicks; }))->SetName("Run");
    Menu.AddMenu(&designed);
    AddGranted("A", "MENU");
    // Set up twice, so that the second load has to replace A without losing or doubling the items
    // taken over from the designed menu.
    SetUpMenu();
    SetUpMenu();

    EXPECT_EQ(Shown(Menu.Items()), "Tools(Run) A");
    Item("Run").Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PluginHostTest, LoadsAllThenInitialisesEachOnceAndBindsItsEntries)
{
    PluginScript& whole = Install("whole");
    PluginScript& plain = Install("plain");
    whole.Menu = "[ONLINE-MENU]\r\n"
                 "STATUS=ENABLED ;NAME=A ;COMMAND=1\r\nNAME=B ;STATUS=DISABLED\r\nNAME=C ;STATUS=INVISIBLE\r\n"
                 "NAME=Others ;STATUS=INVISIBLE\r\nNAME=Unknown\r\n";
    // Succeeds only if the other plugin has already left its property, which proves that loading
    // is finished for both before the first one is initialised.
    whole.OnInit = [] { return GetSysPropertyPtr("Application.plain") != nullptr ? 0 : -1; };
    AddEntry("G", "MENU");
    AddGranted("A", "G", {{"MnuMnuDll", "whole"}});
    AddGranted("B", "G", {{"MnuMnuDll", "whole"}});
    // The library name differs in case from the two above, yet it has to lead to the same module,
    // initialised once.
    AddGranted("C", "G", {{"MnuMnuDll", "WHOLE"}});
    AddGranted("Others", "G", {{"MnuMnuDll", "plain"}});
    SetUpMenu();

    // The exchange also empties the record, so the check after the clicks sees only what the
    // clicks caused.
    EXPECT_THAT(std::exchange(whole.Calls, {}),
                ElementsAre("InitModule", "SetAppHandle", "InitReloginCriticalSection", "GetConfig", "FreeBuffer"));
    EXPECT_THAT(whole.Handles, ElementsAre(Host.Host.ServiceLibrary(), Host.MainWindow.Handle(), &Lock));
    // C is hidden by its own module. Others stays, because the module that calls it invisible is
    // not the one it belongs to.
    EXPECT_EQ(Shown(Menu.Items()), "G(A B Others)");
    EXPECT_THAT(Host.LogLines(), IsEmpty());

    for (const char* key : {"A", "B", "Others"}) {
        Item(key).Click();
    }
    // Of the three clicks only A reaches a module: B is disabled and Others has no line from its
    // own plugin. The properties arrive sorted by name, not in the order they were written.
    EXPECT_THAT(whole.Calls, ElementsAre("CallFunc COMMAND=1 ;NAME=A ;STATUS=ENABLED"));
    // This plugin returns no menu text, so there is no buffer to free.
    EXPECT_THAT(plain.Calls, ElementsAre("InitModule", "GetConfig"));
}

TEST_F(PluginHostTest, LoadsOnlyForVisibleEntriesBelowTheTopAndLogsIt)
{
    Install("whole");
    Install("plain");
    ASSERT_TRUE(WriteFile(Host.Home.Path("Plugin\\broken"), "no library"));
    AddGranted("Top", "MENU", {{"MnuMnuDll", "plain"}});
    AddEntry("NotGranted", "Top", {{"MnuMnuDll", "plain"}});
    AddGranted("Missing", "Top", {{"MnuMnuDll", "missing"}});
    AddGranted("Broken", "Top", {{"MnuMnuDll", "broken"}});
    AddGranted("NoLibrary", "Top");
    AddGranted("Deep", "NoLibrary", {{"MnuMnuDll", "whole"}});
    Menu.LogPluginLoad = true;
    SetUpMenu();
    // A second round tries the broken library again and logs it again, but does not repeat the one
    // already loaded. The missing library is not logged in either round.
    Menu.LoadDll(Host.Host.ServiceLibrary(), &Lock);

    const std::string failure = "ERROR Load broken failed, ErrorCode: " + std::to_string(ENOEXEC);
    EXPECT_THAT(Host.LogLines(), ElementsAre(failure, "INFO Load whole succeeded.", failure));
    EXPECT_EQ(GetSysPropertyPtr("Application.plain"), nullptr);
}

TEST_F(PluginHostTest, AModuleThatIsIncompleteOrFailsToStartServesNothing)
{
    PluginScript& incomplete = Install("incomplete");
    PluginScript& failing = Install("whole");
    incomplete.Menu = failing.Menu = "[ONLINE-MENU]\r\nNAME=A\r\nNAME=B\r\n";
    failing.OnInit = [] { return -1; };
    AddEntry("G", "MENU");
    AddGranted("A", "G", {{"MnuMnuDll", "incomplete"}});
    AddGranted("B", "G", {{"MnuMnuDll", "whole"}});
    SetUpMenu();

    Item("A").Click();
    Item("B").Click();
    // The incomplete module is not even initialised; the failing one gets that single call and is
    // not asked for its menu.
    EXPECT_THAT(incomplete.Calls, IsEmpty());
    EXPECT_THAT(failing.Calls, ElementsAre("InitModule"));
}

TEST_F(PluginHostTest, AnUnloadedModuleIsNotCalledUntilItIsLoadedAgain)
{
    PluginScript& plugin = Install("plain");
    plugin.Menu = "[ONLINE-MENU]\r\nNAME=A\r\n";
    AddEntry("G", "MENU");
    AddGranted("A", "G", {{"MnuMnuDll", "plain"}});
    SetUpMenu();

    plugin.Calls.clear();
    Menu.FreeLoadedDlls();
    Item("A").Click();
    // After FreeLoadedDlls, loading alone does not bring the module back. Only FreeDll followed by
    // LoadDll does, and then the module is initialised anew.
    Menu.LoadDll(Host.Host.ServiceLibrary(), &Lock);
    Item("A").Click();
    EXPECT_THAT(plugin.Calls, IsEmpty());

    Menu.FreeDll();
    Menu.LoadDll(Host.Host.ServiceLibrary(), &Lock);
    Item("A").Click();
    EXPECT_THAT(plugin.Calls, ElementsAre("InitModule", "GetConfig", "FreeBuffer", "CallFunc NAME=A"));
}

} // namespace
} // namespace qx
