/*
 * Tests desktop shortcuts to menu entries: the list view that draws and runs them, the file that
 * keeps them for each user, and the dialog that edits them. Each test starts with a loaded menu of
 * group G with A, B and C, whose entries reach a scripted plug-in that records its calls. Changes
 * made through one view go to the file, so a second, ownerless view can read or alter them; a view
 * on show picks that up after a reload. Editor tests queue their work before the modal dialog
 * opens.
 */
#include "components/shell/TQXShortCutView.h"

#include "StartMenuRig.h"
#include "components/shell/TShortCutFrm.h"
#include "support/UserInput.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Texts Captions(const TCustomListView& list)
{
    Texts captions;
    for (const TListItem* item : list.Items().All()) {
        captions.emplace_back(item->Caption());
    }
    return captions;
}

class ShortCutTest : public StartMenuRig {
protected:
    ShortCutTest()
    {
        Plugin.Menu = "[ONLINE-MENU]\r\nNAME=A\r\nNAME=B\r\nNAME=C\r\n";
        AddEntry("G", "MENU");
        for (const char* key : {"A", "B", "C"}) {
            AddGranted(key, "G", {{"MnuMnuDll", "plain"}});
        }
        SetUpMenu();
        // Calls that the plug-in recorded while the menu was set up are dropped, so the tests
        // count just their own.
        Plugin.Calls.clear();
        View->SetMenu(&Menu);
    }

    void AddShortCuts(const Texts& keys) const
    {
        for (const std::string& key : keys) {
            View->AddShortCut({{"MENUNAME", key + "1"}, {"CAPTION", key}, {"IMAGEINDEX", "1"}});
        }
        View->ShowShortCuts();
    }

    // The current user's records in the file, as caption and mark of use.
    static Texts Stored()
    {
        QXPropertyVector records;
        TQXShortCutView(nullptr).GetShortCuts(records);
        Texts texts;
        for (const QXProperty& record : records) {
            texts.push_back(record.GetValue("CAPTION") + record.GetValue("USED"));
        }
        return texts;
    }

    QPoint Icon(int index) const { return View->Items()[index]->DisplayRect().center(); }

    PluginScript& Plugin = Install("plain");
    TForm Desktop{nullptr};
    TQXShortCutView* View = Desktop.Add<TQXShortCutView>("View", &Desktop, {0, 0, 320, 240});
};

TEST_F(ShortCutTest, TheFileKeepsRemovedRecordsAndDoesNotGrowWithoutEnd)
{
    View->SetMaxShortCuts(1);
    AddShortCuts({"A", "B", "A"});
    View->DelShortCut(QXProperty{{"MENUNAME", "A1"}});
    AddShortCuts({"A", "C", "D"});

    // Adding A again does not revive it, so its mark stays 0. Of C and D the later one remains,
    // which holds the file at three records.
    EXPECT_THAT(Stored(), ElementsAre("A0", "B1", "D1"));
    EXPECT_THAT(Captions(*View), ElementsAre("B", "D"));
    EXPECT_THAT(ReadFile(Host.Home.Path("SysData\\SHORTCUT.INI")).value(), Not(testing::HasSubstr("MENUNAME")));
    TQXShortCutView::DeleteIni();
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(ShortCutTest, OneUsersChangesLeaveTheOthersShortcuts)
{
    SetSysProperty(property::USER_NUMBER, "001");
    AddShortCuts({"A"});
    SetSysProperty(property::USER_NUMBER, "002");
    AddShortCuts({"B"});

    // Removing keeps the record with mark 0, whereas ClearShortCuts takes the records away, yet
    // just those of the current user 002.
    TQXShortCutView(nullptr).DelShortCut("B1");
    EXPECT_THAT(Stored(), ElementsAre("B0"));
    TQXShortCutView(nullptr).ClearShortCuts();
    EXPECT_THAT(Stored(), IsEmpty());
    SetSysProperty(property::USER_NUMBER, "001");
    EXPECT_THAT(Stored(), ElementsAre("A1"));
}

TEST_F(ShortCutTest, MouseAndKeysRunRemoveAndReload)
{
    AddShortCuts({"A", "B"});
    user::Open(Desktop);
    const QPoint withoutMargin = Icon(0);
    View->SetTopMargin(60);
    EXPECT_EQ(Icon(0), withoutMargin + QPoint(0, 60));

    user::DoubleClick(*View, Icon(0));
    EXPECT_EQ(View->Selected(), nullptr);
    user::Click(*View, Icon(0));
    user::DoubleClick(*View, {300, 200});
    EXPECT_THAT(Plugin.Calls, ElementsAre("CallFunc NAME=A"));

    user::Click(*View, Icon(1));
    // The last argument marks an automatic repeat, as a key held down sends it; such a release
    // must not run the shortcut.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Return, {}, "\r", true);
    QApplication::sendEvent(user::KeyTarget(), &repeated);
    EXPECT_EQ(Plugin.Calls.size(), 1U);
    user::Press(Qt::Key_Return);
    EXPECT_THAT(Plugin.Calls, ElementsAre("CallFunc NAME=A", "CallFunc NAME=B"));

    // The new record goes to the file through another view, so C appears after F5 and not yet
    // after the deletion of A.
    TQXShortCutView(nullptr).AddShortCut({{"MENUNAME", "C1"}, {"CAPTION", "C"}});
    user::Click(*View, Icon(0));
    user::Press(Qt::Key_Delete);
    EXPECT_THAT(Captions(*View), ElementsAre("B"));
    user::Press(Qt::Key_F5);
    EXPECT_THAT(Captions(*View), ElementsAre("B", "C"));
}

TEST_F(ShortCutTest, RunsOnlyWhatTheUserCouldPickInTheMenu)
{
    AddShortCuts({"A", "Gone"});
    user::Open(Desktop);
    // An entry is out of reach if it or its group is hidden or disabled; the four cases are tried
    // in turn and each is undone before the next.
    for (TMenuItem* item : {&Item("A"), &Item("G")}) {
        for (const auto set : {&TMenuItem::SetVisible, &TMenuItem::SetEnabled}) {
            (item->*set)(false);
            user::DoubleClick(*View, Icon(0));
            (item->*set)(true);
        }
    }
    user::DoubleClick(*View, Icon(1));
    View->SetMenu(nullptr);
    user::DoubleClick(*View, Icon(0));
    EXPECT_THAT(Plugin.Calls, IsEmpty());
    EXPECT_THAT(Host.Boxes.Shown, IsEmpty());
}

TEST_F(ShortCutTest, DrawsIconAndSelectionOverThePicture)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    View->SetPicture(picture);
    AddShortCuts({"A"});
    user::Open(Desktop);
    user::Click(*View, Icon(0));

    const QImage shown = View->grab().toImage();
    const QRect cell = View->Items()[0]->DisplayRect();
    EXPECT_EQ(shown.pixelColor(shown.rect().bottomRight()), Qt::yellow);
    EXPECT_EQ(shown.pixelColor(cell.topLeft()), Qt::yellow);
    // Row 20 of the cell shows row 16 of the icon, which therefore begins 4 pixels below the
    // cell's top and is centred across it.
    EXPECT_EQ(shown.pixelColor(cell.topLeft() + QPoint(cell.width() / 2, 20)), LargeImages.Image(1).pixelColor(16, 16));
    EXPECT_EQ(shown.pixelColor(cell.topLeft() + QPoint(cell.width() / 2, 41)), QColor(0, 78, 152));
}

class ShortCutEditorTest : public ShortCutTest {
protected:
    // Opens the editor, does the work in it and presses the button.
    void Edit(const std::function<void()>& work, std::string_view button = "btnOk")
    {
        // EditShortCuts blocks in a modal loop, so the work is queued first and runs inside it.
        // The references it captures stay valid because the call returns only after the button has
        // closed the dialog.
        QTimer::singleShot(0, [&] {
            Editor = qobject_cast<TShortCutFrm*>(QApplication::activeModalWidget());
            std::ignore = QTest::qWaitForWindowActive(Editor);
            work();
            Click(button);
        });
        View->EditShortCuts();
    }

    template <typename Control>
    Control& Find(std::string_view name) const
    {
        return dynamic_cast<Control&>(*Editor->FindComponent(name));
    }

    TQXTreeView& Tree() const { return Find<TQXTreeView>("tvMenu"); }
    TListView& List() const { return Find<TListView>("lvShortCut"); }
    void Click(std::string_view name) const { user::Click(Find<TControl>(name)); }

    void Add(const IndexChain& node) const
    {
        Tree().SetSelected(Tree().AllocateDataNode(node));
        Click("sbtnLeft");
    }

    void Select(int row, Qt::KeyboardModifiers modifiers = {}) const
    {
        user::Click(List(), List().Items()[row]->DisplayRect().topLeft() + QPoint(24, 4), modifiers);
    }

    // Set when Edit starts its work; the helpers that use it belong inside that work, since the
    // dialog is closed afterwards.
    TShortCutFrm* Editor = nullptr;
};

TEST_F(ShortCutEditorTest, TheTreeShowsVisibleEntriesWithoutTheirAccelerators)
{
    AddGranted("Line", "MENU", {{"MnuMnuDsp", "-"}});
    AddEntry("NotGranted", "MENU");
    AddGranted("D", "MENU", {{"MnuMnuDsp", "乕配置[&1]乚"_gbk}}); // the first character's second byte is "["
    AddGranted("E", "MENU", {{"MnuMnuDsp", "a]b[c"}});
    SetUpMenu();
    Edit([&] {
        Texts names;
        for (const TQXTreeNode* node : SubtreeOf(Tree().RootNode)) {
            names.push_back(AnsiToUtf8(node->Name));
        }
        // The separator and the entry without a grant are left out. "[&1]" is cut from D's
        // caption, while "a]b[c" has no bracket pair and stays whole.
        EXPECT_THAT(names, ElementsAre("Menu", "G", "A", "B", "C", "乕配置乚", "a]b[c"));
        EXPECT_EQ(Tree().Images()->Image(Tree().RootNode->Children[1]->ImageIndex),
                  SmallImages.Image(Item("D").ImageIndex));
        Add({1});
    });
    ASSERT_EQ(View->Items().Count(), 1);
    EXPECT_EQ(View->Items()[0]->ImageIndex(), Item("D").ImageIndex);
    EXPECT_EQ(View->Items()[0]->Cell(1), "D1");
}

TEST_F(ShortCutEditorTest, RefusesGroupsRepeatsAndOneTooMany)
{
    View->SetMaxShortCuts(2);
    Edit([&] {
        // The root and the group G are refused, A is taken and then refused as a repeat, B is
        // taken, and C exceeds the maximum of 2.
        for (const IndexChain& node : {IndexChain{}, {0}, {0, 0}, {0, 0}, {0, 1}, {0, 2}}) {
            Add(node);
        }
    });
    EXPECT_THAT(Host.Boxes.TakeTexts(),
                ElementsAre("VZCOM21不允许操作包含子节点的节点", "VZCOM21不允许操作包含子节点的节点",
                            "VZCOM23 该节点的快捷方式已经添加", "VZCOM20超过允许的最大个数"));
    EXPECT_THAT(Stored(), ElementsAre("A1", "B1"));
}

TEST_F(ShortCutEditorTest, AnEntryThatIsAddedAgainCanBeMovedAndRemoved)
{
    AddShortCuts({"A", "B", "C"});
    View->DelShortCut("A1");
    Edit([&] {
        // A goes to the end, giving B, C, A; deleting row 0 and adding B gives C, A, B. Two steps
        // up bring A to the top, where the second has no effect, and two steps down do the same
        // for C at the bottom.
        Add({0, 0});
        Select(0);
        Click("btnDelete");
        Add({0, 1});
        Select(1);
        Click("sbtnUp");
        Click("sbtnUp");
        EXPECT_THAT(Captions(List()), ElementsAre("A", "C", "B"));
        Select(1);
        Click("sbtnDown");
        Click("sbtnDown");
    });
    EXPECT_THAT(Captions(*View), ElementsAre("A", "B", "C"));

    View->DelShortCut("A1");
    Edit([&] {
        Add({0, 0});
        Select(0);
        Select(2, Qt::ControlModifier);
        user::Press(Qt::Key_Delete);
    });
    // Confirming writes the list anew, so the removed A and B leave no record with mark 0.
    EXPECT_THAT(Stored(), ElementsAre("C1"));
}

TEST_F(ShortCutEditorTest, OnlyConfirmingSavesAlsoWithoutAMenu)
{
    AddShortCuts({"A"});
    // The editor still lists the shortcuts without a menu. The first visit ends with btnExit, so
    // the cleared list is not saved.
    View->SetMenu(nullptr);
    Edit(
        [&] {
            EXPECT_THAT(Captions(List()), ElementsAre("A"));
            Click("btnClear");
        },
        "btnExit");
    EXPECT_THAT(Stored(), ElementsAre("A1"));
    Edit([&] { Click("btnClear"); });
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_THAT(Host.Boxes.Shown, IsEmpty());
}

} // namespace
} // namespace qx
