/*
 * Opens the main window on a started host and checks what it keeps track of: open windows in its
 * start bar, the functions of the plugin, shortcuts and the login. The host is declared before the
 * window in each test, because the window refers to it and must be destroyed first. Other forms
 * reach the window without being handed it, so the tests look for the effect in its child
 * controls, in the log and in the system properties.
 */
#include "standin/desktop/MainWindow.h"

#include "forms/base/TBaseTemplateFrm.h"
#include "host/comm/CReLoginHelper.h"
#include "platform/ui/model/Application.h"
#include "support/host/StandInHost.h"

#include <set>

namespace qx::standin {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The whole log entry with its level. One test needs it to be present and another needs it to be
// absent, so both depend on the exact wording.
constexpr char PLUGIN_LOADED[] = "INFO Load libQuorant.so succeeded.";

TEST(MainWindow, ListsTheWindowsThatReportThemselvesAndClosesThemWithItself)
{
    StandInHost host;
    const auto window = CreateForm<MainWindow>(nullptr, host.Host);
    EXPECT_THAT(host.LogLines(), Contains(PLUGIN_LOADED));
    const auto* bar = window->findChild<TQXStartBar*>();

    TForm* form = CreateForm<TBaseTemplateFrm>(&Application()).release();
    form->Show();
    EXPECT_EQ(bar->IsWindowExist(form), form);
    // One window that declines to close is enough to keep the main window open.
    form->OnCloseQuery = [](bool& canClose) { canClose = false; };
    EXPECT_FALSE(window->CloseQuery());

    form->OnCloseQuery = nullptr;
    form->Close();
    // After Close the form may no longer exist; from here its address is compared and nothing
    // else.
    EXPECT_EQ(bar->IsWindowExist(form), nullptr);
    EXPECT_TRUE(window->CloseQuery());
}

TEST(MainWindow, OpensEachFunctionOnceThroughTheMenu)
{
    StandInHost host;
    const auto window = CreateForm<MainWindow>(nullptr, host.Host);
    std::set<std::string> classes;
    for (int number = 1; number <= MainWindow::ENTRY_COUNT; ++number) {
        const TForm* opened = window->OpenEntry(number);
        ASSERT_NE(opened, nullptr) << number;
        EXPECT_EQ(window->OpenEntry(number), opened) << number;
        classes.insert(opened->ClassName());
    }
    // As many class names as entries means that no two entries open the same kind of window.
    EXPECT_EQ(classes.size(), MainWindow::ENTRY_COUNT);
    // qWaitFor handles events while it waits, so components that go away only through the event
    // loop have time to do so.
    EXPECT_TRUE(QTest::qWaitFor([] { return Application().Components().size() == MainWindow::ENTRY_COUNT; }));
}

TEST(MainWindow, AShortcutOutlastsARestartInAnotherLanguage)
{
    const TempDir home;
    const ScopedCodePage codePage(CODE_PAGE_GBK);
    const ScriptedBoxes boxes;
    {
        Host first(home.Native(), SIMPLIFIED_CHINESE);
        ASSERT_TRUE(first.Start());
        // This view is a temporary that ends with the statement, and its host ends with the block.
        // The shortcut can reach the second host only through the home.
        TQXShortCutView(nullptr).AddShortCut({{"MENUNAME", "SC0000111"}, {"CAPTION", "数据上报配置"_gbk}});
    }
    Host second(home.Native(), TRADITIONAL_CHINESE);
    ASSERT_TRUE(second.Start());
    const auto window = CreateForm<MainWindow>(nullptr, second);
    const TListItems& icons = window->findChild<TQXShortCutView*>()->Items();
    ASSERT_EQ(icons.Count(), 1);
    // The shortcut was added with a Simplified Chinese caption, so the restart has to translate it
    // and not just repeat what was given.
    EXPECT_EQ(AnsiToUtf8(icons[0]->Caption()), "數據上報配置");
}

TEST(MainWindow, LoadsNothingForAUserWithoutGrants)
{
    StandInHost host;
    // Must come before the window is created, because the plugin is loaded during creation.
    SetSysProperty(property::USER_TYPE, "A");
    const auto window = CreateForm<MainWindow>(nullptr, host.Host);
    EXPECT_THAT(host.LogLines(), Not(Contains(PLUGIN_LOADED)));
    EXPECT_FALSE(window->findChild<TQXStartBar*>()->Menu()->GetMenuItemByName("SC000001", true)->Visible());
    EXPECT_EQ(window->OpenEntry(1), nullptr);
    EXPECT_THAT(host.Boxes.Shown, IsEmpty());
}

TEST(MainWindow, LogsInAgainWhenAsked)
{
    StandInHost host;
    const auto window = CreateForm<MainWindow>(nullptr, host.Host);
    SetSysProperty(property::CONNECT_STATE, IntToString(csNotLoggedIn));
    // SendMessage returns only when the message has been handled, so the state can be checked at
    // once.
    SendMessage(GetSysPropertyPtr(property::MAIN_FORM), WM_RELOGIN);
    EXPECT_EQ(GetConnectState(), csConnected);
}

} // namespace
} // namespace qx::standin
