/*
 * Tests how a list view answers the mouse and keyboard: sorting by header, check boxes, selection,
 * copying, tips, column widths, caption editing and the context menu. A typical test adds columns
 * and rows through the fixture, installs a handler that records events, acts as the user and then
 * compares rows, marks and events. The numbers in those records are row positions at the time of
 * the event. The direction of header sorting is a static flag shared by the lists, so a test that
 * depends on it sets it first.
 */
#include "components/list/ListFixture.h"
#include "components/list/TQXListView.h"
#include "platform/system/QtText.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/menus/Menu.h"

#include <QToolTip>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ListInput : public ListFixture<TQXListView> {
protected:
    void UseCheckBoxes(int rowCount)
    {
        View->SetCheckboxes(true);
        View->OnItemCheck = [this](const TListItem* item, bool checked) {
            Reported.emplace_back(item->Index(), checked);
        };
        AddColumns({1});
        AddNumberedRows(rowCount);
    }

    std::vector<int> Checked() const { return RowsThatAre(TQXItemState::Checked); }
    // At x 80 the short texts of the numbered rows have ended, so the pixel shows the row's
    // background.
    QColor ColorOfRow(int row) const { return user::MouseTarget(*View)->grab().toImage().pixelColor(PointIn(row, 80)); }

    std::vector<std::pair<int, bool>> Reported;
};

TEST_F(ListInput, HeaderClicksAlternateAcrossListsAndKeepEqualRowsInOrder)
{
    AddColumns({2, 0});
    AddRows({{"1000", "first"}, {"200", "small"}, {"1000", "second"}});
    auto* other = Form->Add<TQXListView>("other", Form.get(), {10, 220, 300, 100});
    other->Columns().Add("A", 100);
    other->Add("a");
    other->Add("b");
    std::vector<int> clicked;
    View->OnColumnClick = [&](const TListColumn* column) { clicked.push_back(column->Index()); };
    // The flag is static and may still hold what another test left in it.
    TQXListView::m_bBackward = false;
    ClickRow(1);

    ClickHeader(*View, 0);
    // Column A is compared by value: 200 comes before 1000, which as text would be the other way
    // round. The two equal rows keep their order.
    EXPECT_THAT(Column(1), ElementsAre("small", "first", "second"));
    ClickHeader(*other, 0);
    // The first click has turned the shared flag, so the other list sorts backward at once and b
    // comes first.
    EXPECT_EQ(other->GetListItemAt(0, 0), "b");
    View->Sort(0, true);
    EXPECT_THAT(Column(1), ElementsAre("first", "second", "small"));
    // Sort takes its direction from its argument and leaves the flag alone.
    EXPECT_FALSE(TQXListView::m_bBackward);
    // The second entry comes from the call of Sort, which raises the event as well; the click on
    // the other list is not seen here.
    EXPECT_THAT(clicked, ElementsAre(0, 0));

    View->SetFocus();
    // "small", selected at the start, is now in row 2, so Up leads to row 1.
    user::Press(Qt::Key_Up); // the selection has moved with its row
    EXPECT_THAT(RowsThatAre(TQXItemState::Selected), ElementsAre(1));
}

TEST_F(ListInput, APressOnABoxHasToggledAndSelectedBeforeItIsReported)
{
    UseCheckBoxes(3);
    QTest::mousePress(user::MouseTarget(*View), Qt::LeftButton, {}, PointIn(1, 12));
    // The button is still down: the report does not wait for the release.
    EXPECT_THAT(Reported, ElementsAre(Pair(1, true)));
    EXPECT_EQ(View->Selected(), View->Items()[1]);
    QTest::mouseRelease(user::MouseTarget(*View), Qt::LeftButton, {}, PointIn(1, 12));

    // At 21 and at 4 the click misses the box to its right and left and checks nothing, while 12
    // and 20 hit it.
    ClickRow(2, 21);
    ClickRow(2, 4);
    EXPECT_THAT(Checked(), ElementsAre(1));
    EXPECT_EQ(View->getMousePos(), PointIn(2, 4));
    ClickRow(1, 20);
    EXPECT_THAT(Reported, ElementsAre(Pair(1, true), Pair(1, false)));
}

TEST_F(ListInput, ShiftChecksARangeCtrlAndSpaceInvertARow)
{
    UseCheckBoxes(7);
    // The range runs from the row clicked last, 2, to 5, whether or not several rows can be
    // selected.
    for (const bool multiSelect : {false, true}) {
        View->SetMultiSelect(multiSelect);
        View->UnCheckAll();
        ClickRow(2);
        ClickRow(5, 50, Qt::ShiftModifier);
        EXPECT_THAT(Checked(), ElementsAre(2, 3, 4, 5)) << multiSelect;
    }
    View->SetMultiSelect(false);
    // The right button works too. Row 3 was checked, so the range from row 2 to it is cleared.
    QTest::mouseClick(user::MouseTarget(*View), Qt::RightButton, Qt::ShiftModifier, PointIn(3));
    EXPECT_THAT(Checked(), ElementsAre(4, 5));

    ClickRow(0, 50, Qt::ControlModifier);
    EXPECT_THAT(Checked(), ElementsAre(0, 4, 5));
    // Unchecks row 0 again and leaves the cursor there, from where Down leads to row 1 for the
    // space key.
    ClickRow(0, 50, Qt::ControlModifier);
    user::Press(Qt::Key_Down);
    user::Press(Qt::Key_Space);
    EXPECT_THAT(Checked(), ElementsAre(1, 4, 5));
}

TEST_F(ListInput, CheckingAllReportsEachRowOnceAllAreChecked)
{
    UseCheckBoxes(3);
    std::vector<int> countsSeen;
    View->OnItemCheck = [&](TListItem*, bool) {
        EXPECT_TRUE(View->IsCheckAllUpdating());
        // Sees 3 in each report, because all marks are set before the first report goes out.
        countsSeen.push_back(View->CheckedCount());
    };
    user::Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_THAT(countsSeen, ElementsAre(3, 3, 3));

    // An exception from the handler does not leave UnCheckAll, and the updating state is still
    // ended.
    View->OnItemCheck = [](TListItem*, bool) { throw Exception("handler"); };
    View->UnCheckAll();
    EXPECT_FALSE(View->IsCheckAllUpdating());
    View->SetCheckboxes(false);
    // Has no effect without check boxes.
    View->CheckAll();
    EXPECT_THAT(Checked(), IsEmpty());
}

TEST_F(ListInput, CheckMarksStayWithTheirRowsAndCheckingAllChangesEachRowOnce)
{
    UseCheckBoxes(4);
    View->CheckItem(1, true, false);
    View->CheckItem(3, true, false);
    View->Sort(0, true);
    EXPECT_THAT(Column(0), ElementsAre("3", "2", "1", "0"));
    // Rows 1 and 3 were checked. Sorted backward, 3 is in row 0 and 1 in row 2.
    EXPECT_THAT(Checked(), ElementsAre(0, 2));
    View->Insert({}, Keys, 1);
    View->DelItem(0);
    // The new blank row pushes the second mark to row 3, and deleting row 0 takes one mark away
    // and moves the other up to row 2.
    EXPECT_THAT(Checked(), ElementsAre(2));
    EXPECT_EQ(View->CheckedCount(), 1);

    std::vector<int> changed;
    View->OnChange = [&](const TListItem* item) { changed.push_back(item->Index()); };
    View->CheckAll();
    // Row 2 is missing because it was already checked.
    EXPECT_THAT(changed, ElementsAre(0, 1, 3));
    EXPECT_EQ(View->CheckedCount(), 4);
    View->OnChange = nullptr;
    View->UnCheckAll();
    EXPECT_THAT(Checked(), IsEmpty());
}

TEST_F(ListInput, SelectionEventsFollowTheUserAndTheRemovalOfRows)
{
    AddColumns({0, 0});
    // Hides the first column, so that the clicks at x 50 land in the second one.
    View->Columns()[0]->SetWidth(0);
    AddRows({{"a"}, {"b"}, {"c"}});
    View->OnSelectItem = [this](const TListItem* item, bool selected) {
        Reported.emplace_back(item->Index(), selected);
    };

    ClickRow(0);
    View->Insert({}, Keys, 3);
    user::Press(Qt::Key_Down);
    View->SelectAll(); // not without MultiSelect
    View->DelItem(1);
    // The click selects row 0, Down moves the selection to row 1, and deleting that row reports it
    // as deselected. Inserting a row reports nothing.
    EXPECT_THAT(Reported, ElementsAre(Pair(0, true), Pair(0, false), Pair(1, true), Pair(1, false)));

    View->SetMultiSelect(true);
    View->SelectAll();
    ClickRow(1, 50, Qt::ControlModifier);
    EXPECT_THAT(RowsThatAre(TQXItemState::Selected), ElementsAre(0, 2));
    // A click below the last row clears the selection.
    user::Click(*View, {50, 150});
    EXPECT_EQ(View->SelCount(), 0);
}

TEST_F(ListInput, RowsAreStripedAndTheSelectedOneStandsOut)
{
    AddColumns({0});
    AddNumberedRows(4);
    View->OnCustomDrawItemEx = [this](const TListItem* item, TCustomDrawState, bool&) {
        if (item->Index() == 3) {
            // A brush colour set by the handler takes the place of the stripe.
            View->Canvas().BrushColor = clRed;
        }
    };
    ClickRow(2);

    EXPECT_EQ(ColorOfRow(0), QColor(0xCF, 0xE8, 0xEC));
    EXPECT_EQ(ColorOfRow(1), QColor(0xFF, 0xFF, 0xE7));
    EXPECT_EQ(ColorOfRow(2), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(ColorOfRow(3), Qt::red);
    View->UseColor(false);
    EXPECT_EQ(ColorOfRow(2), QColor(0xCF, 0xEE, 0xEE));
    // An OnCustomDrawItem handler switches the striping off, even one that does nothing.
    View->OnCustomDrawItem = [](TListItem*, TCustomDrawState, bool&) {};
    EXPECT_EQ(ColorOfRow(0), ToQColor(clWindow));
}

TEST_F(ListInput, CtrlCAndCtrlRCopyWhatIsUnderThePointer)
{
    AddColumns({0, 0, 2});
    // Makes the columns 80, 0 and 100 pixels wide, so x 90 is in the third column and 190 is
    // beyond them all.
    View->ResetColWidth("80 ;0 ;");
    AddRows({{"a", "b", "1000"}, {"d", "e", "2000"}});
    ClickRow(0);
    const auto copyAt = [this](QPoint point, Qt::Key key) {
        // A known text shows afterwards whether the key copied anything.
        SetClipboardText("untouched");
        QCursor::setPos(user::MouseTarget(*View)->mapToGlobal(point));
        user::Press(key, Qt::ControlModifier);
        return ClipboardText();
    };

    // Row 0 is selected, but the pointer is over row 1 and decides. The copy has the text as
    // displayed, not the stored 2000.
    EXPECT_EQ(copyAt(PointIn(1, 90), Qt::Key_C), "2,000.00");
    // The whole row is copied, including the e of the hidden column.
    EXPECT_EQ(copyAt(PointIn(1, 90), Qt::Key_R), "d\te\t2,000.00\r\n");
    EXPECT_EQ(copyAt(PointIn(1, 190), Qt::Key_C), "untouched");
    EXPECT_EQ(copyAt({50, 150}, Qt::Key_R), "untouched");
}

TEST_F(ListInput, ACutCellShowsItsWholeTextAsItsTip)
{
    const QString whole = "上报记录 /home/x/Deliveries/ 已损坏";
    AddColumns({0, 0});
    AddRows({{"a", FromQString(whole)}});
    const auto tipAt = [this](QPoint point) {
        QToolTip::hideText(); // which takes a moment
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        // Sent directly, which avoids waiting for the pointer to rest.
        QHelpEvent event(QEvent::ToolTip, point, user::MouseTarget(*View)->mapToGlobal(point));
        QApplication::sendEvent(user::MouseTarget(*View), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    EXPECT_EQ(tipAt(PointIn(0, 150)), whole);
    EXPECT_EQ(tipAt(PointIn(0, 50)), ""); // the whole text fits
    EXPECT_EQ(tipAt({150, 150}), "");     // below the rows
    View->Columns()[1]->SetWidth(480);
    EXPECT_EQ(tipAt(PointIn(0, 150)), "");
    QToolTip::hideText();
}

TEST_F(ListInput, DraggingAHeaderEdgeChangesTheWidthWithinItsLimits)
{
    AddColumns({0, 0});
    View->Columns()[0]->SetMaxWidth(150);
    const auto drag = [this](int from, int to) {
        QWidget* header = HeaderOf(*View).viewport();
        QTest::mousePress(header, Qt::LeftButton, {}, {from, 8});
        QTest::mouseMove(header, {to, 8});
        QTest::mouseRelease(header, Qt::LeftButton, {}, {to, 8});
    };

    drag(99, 129);
    EXPECT_EQ(View->Columns()[0]->Width(), 130);
    // The pointer asks for about 300 pixels, but the column stops at its maximum of 150. The next
    // one then starts there, so x 160 belongs to column 1.
    drag(129, 300);
    EXPECT_EQ(View->Columns()[0]->Width(), 150);
    EXPECT_EQ(View->ColumnAt(160), 1);
}

TEST_F(ListInput, AnEditedCaptionTakesItsPlaceInASortedList)
{
    AddColumns({0});
    View->SetSortType(stText);
    AddRows({{"c"}, {"B"}, {"a"}});
    // Letter case does not count: B stands between a and c.
    EXPECT_THAT(Column(0), ElementsAre("a", "B", "c"));

    // F2 opens the editor on the caption once the list is not read-only. The typed z replaces the
    // a.
    View->SetReadOnly(false);
    ClickRow(0);
    user::Press(Qt::Key_F2);
    user::Type("z");
    user::Press(Qt::Key_Return);
    // The row moves some time after Return, so the new order has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Column(0) == Texts{"B", "c", "z"}; }));
}

TEST_F(ListInput, TheDefaultMenuOffersWhatTheListAllows)
{
    const auto entries = [this] {
        QMenu* menu = user::OpenContextMenu(*View);
        const Texts texts = EntriesOf(*menu);
        menu->close();
        return texts;
    };
    View->SetLanguage(ltAnsi);
    // The list is empty and has no check boxes, so the entries are disabled and those for checking
    // are absent.
    EXPECT_THAT(entries(), ElementsAre("(&Copy Selected Item)", "(Copy &All Items)", "-", "(&Print All Items)",
                                       "(&Save All Items)"));

    View->SetLanguage(ltGB);
    UseCheckBoxes(2);
    // Nothing is selected and nothing is checked, which disables the first entry and the last two.
    EXPECT_THAT(entries(), ElementsAre("(&Copy Selected Item)", "Copy &All Items", "-", "Ch&eck All Items",
                                       "&Uncheck All Items", "-", "&Print All Items", "&Save All Items", "-",
                                       "(Print Checked Items)", "(Save Checked Items)"));
    ASSERT_TRUE(user::Choose(*user::OpenContextMenu(*View), "Ctrl-E"));
    EXPECT_THAT(Checked(), ElementsAre(0, 1));
}

TEST_F(ListInput, AMenuOfItsOwnSwitchesOffTheDefaultMenuAndItsKeys)
{
    UseCheckBoxes(2);
    auto* own = Form->Add<TPopupMenu>("own");
    own->Items()->Add(new TMenuItem(own, "Mine"));
    View->SetPopupMenu(own);
    ClickRow(1);

    // Ctrl-E belongs to the default menu and no longer works. The space key does not depend on
    // that menu and still checks row 1.
    user::Press(Qt::Key_E, Qt::ControlModifier);
    user::Press(Qt::Key_Space);
    EXPECT_THAT(Checked(), ElementsAre(1));
    EXPECT_THAT(EntriesOf(*user::OpenContextMenu(*View)), ElementsAre("Mine"));
}

} // namespace
} // namespace qx
