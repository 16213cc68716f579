/*
 * Operates a start bar on a real form through simulated clicks and checks its start button, its
 * window list and the closing of windows. The fixture opens Main, which holds the bar, and
 * OpenWindow makes forms that enter and leave the list through their own show and close events.
 * Choose and ListedWindows then use the list as a user would, by clicking its button and reading
 * the popup. Parts are looked up by name at each call, so a test sees whether the bar has a button
 * at that moment.
 */
#include "components/shell/TQXStartBar.h"

#include "support/UserInput.h"

namespace qx {
namespace {

using testing::ElementsAre;

class StartBarTest : public testing::Test {
protected:
    StartBarTest()
    {
        Bar->SetLanguage(ltAnsi);
        user::Open(Main);
    }

    // A window that reports itself from its own events, as the base forms do.
    QPointer<TForm> OpenWindow(const TText& caption)
    {
        auto* form = new TForm(&Main);
        form->SetCaption(caption);
        // The handlers keep a bare pointer to the form; that holds because they run from the
        // form's own events.
        form->OnShow = [this, form] { Bar->AddSubWindow(form); };
        form->OnClose = [this, form](TCloseAction& action) {
            Bar->DelSubWindow(form);
            action = caFree;
        };
        form->Show();
        return form;
    }

    // Gives null when nothing has that name or when it is no control, so a test can check that a
    // button is absent. Callers that dereference the result need the part to exist.
    TControl* Part(std::string_view name) const { return dynamic_cast<TControl*>(Bar->FindComponent(name)); }

    QMenu& OpenMenuOf(std::string_view button) const
    {
        user::Click(*Part(button));
        return dynamic_cast<QMenu&>(*QApplication::activePopupWidget());
    }

    void Choose(const QString& text) const { ASSERT_TRUE(user::Choose(OpenMenuOf("WindowListBtn"), text)); }

    QStringList ListedWindows() const
    {
        QMenu& menu = OpenMenuOf("WindowListBtn");
        QStringList texts;
        // The first three entries are skipped, so that the comparison sees the window captions
        // alone.
        for (const QAction* action : menu.actions().mid(3)) {
            texts << action->text();
        }
        // An open popup would still be the active one at the next click.
        menu.close();
        return texts;
    }

    // Keeps the event loop running while it waits, because a closed form may be destroyed only
    // later. The QPointer then turns null by itself; on a timeout the result is false.
    static bool Goes(const QPointer<TForm>& form)
    {
        return QTest::qWaitFor([&] { return form.isNull(); });
    }

    TForm Main{nullptr};
    TQXStartBar* Bar = Main.Add<TQXStartBar>("Bar", &Main, {});
};

TEST_F(StartBarTest, OnlyAPopupMenuHasAStartButton)
{
    int clicks = 0;
    auto* menu = Main.Add<TQXStartMenu>("Menu");
    menu->Items()->Add(new TMenuItem(menu, "Entry", [&] { ++clicks; }));
    menu->SetMenuType(mtPopupMenu);
    Bar->SetMenu(menu);
    EXPECT_EQ(Part("StartBtn")->Caption(), "Menu");
    EXPECT_EQ(Part("LeftPanel")->Width(), 64);
    user::Choose(OpenMenuOf("StartBtn"), "Entry");
    EXPECT_EQ(clicks, 1);

    // The same menu is handed over again after its type has changed: the button goes and the panel
    // shrinks from 64 to 0.
    menu->SetMenuType(mtMainMenu);
    Bar->SetMenu(menu);
    EXPECT_EQ(Part("StartBtn"), nullptr);
    EXPECT_EQ(Part("LeftPanel")->Width(), 0);
    EXPECT_TRUE(menu->IsModuleMenu(menu->Items()->Items().front()));
}

TEST_F(StartBarTest, ListsWindowsWhileTheyAreOpen)
{
    EXPECT_EQ(Part("WindowListBtn"), nullptr);
    const QPointer<TForm> first = OpenWindow("First");
    const QPointer<TForm> second = OpenWindow("Second");
    EXPECT_THAT(ListedWindows(), ElementsAre("First", "Second"));

    first->Close();
    // Destroyed without being closed first; the bar has to drop this entry too.
    delete second.data();
    EXPECT_EQ(Part("WindowListBtn"), nullptr);
    OpenWindow("Third");
    EXPECT_THAT(ListedWindows(), ElementsAre("Third"));
}

TEST_F(StartBarTest, MinimisesAndRestores)
{
    const QPointer<TForm> first = OpenWindow("First");
    const QPointer<TForm> second = OpenWindow("Second");
    const auto isUp = [](const TForm* form) { return form->isVisible() && !form->Minimized(); };

    Choose("Mininize all");
    EXPECT_FALSE(first->isVisible() || second->isVisible());
    // Choosing a caption restores that one window and leaves the other down.
    Choose("Second");
    EXPECT_TRUE(isUp(second) && !isUp(first));
    Choose("Open all");
    EXPECT_TRUE(isUp(first));
    EXPECT_THAT(ListedWindows(), ElementsAre("First", "Second"));
}

TEST_F(StartBarTest, ADuplicateClosesAndBringsTheFirstBack)
{
    const QPointer<TForm> first = OpenWindow("Report");
    // The first window is put away, so that the duplicate has something to bring back.
    Choose("Mininize all");
    const QPointer<TForm> duplicate = OpenWindow("Report");

    EXPECT_FALSE(duplicate->isVisible());
    EXPECT_TRUE(Goes(duplicate));
    EXPECT_TRUE(first->isVisible() && !first->Minimized());
    EXPECT_THAT(ListedWindows(), ElementsAre("Report"));

    // Hidden directly this time, not through the bar's menu, and a further duplicate still shows
    // it.
    first->Hide();
    OpenWindow("Report");
    EXPECT_TRUE(first->isVisible());
}

TEST_F(StartBarTest, ClosingAllSparesAWindowThatRefuses)
{
    const QPointer<TForm> idle = OpenWindow("Idle");
    const QPointer<TForm> busy = OpenWindow("Busy");
    busy->OnCloseQuery = [](bool& canClose) { canClose = false; };
    // One refusal makes the result false but does not stop the other window from closing.
    EXPECT_FALSE(Bar->CloseAllWindow());
    EXPECT_TRUE(Goes(idle));
    EXPECT_THAT(ListedWindows(), ElementsAre("Busy"));

    busy->OnCloseQuery = nullptr;
    Choose("Close all");
    EXPECT_TRUE(Goes(busy));
    EXPECT_EQ(Part("WindowListBtn"), nullptr);
    EXPECT_TRUE(Bar->CloseAllWindow());
}

} // namespace
} // namespace qx
