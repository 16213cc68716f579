/*
 * Checks where a side panel appears next to the selected row of a forty-row list and when it stays
 * hidden. Rows are picked by mouse or by key, F5 turns the panel on and off, and its place is
 * compared in the form's coordinates.
 */
#include "components/list/TQXPanelList.h"

#include "components/list/ListFixture.h"

namespace qx {
namespace {

class PanelList : public ListFixture<TQXPanelList> {
protected:
    PanelList()
    {
        View->SetPanel(Panel);
        AddColumns({0});
        AddNumberedRows(40);
    }

    // DisplayRect counts from the client area, so the view's place in the form and its client
    // offset are both added.
    QRect RowInForm(int row) const
    {
        return View->Items()[row]->DisplayRect().translated(View->Bounds().topLeft() + View->ClientRect().topLeft());
    }

    TPanel* Panel = Form->Add<TPanel>("details", Form.get(), {0, 0, 200, 100});
};

TEST_F(PanelList, ThePanelFollowsTheSelectionOnceItIsSwitchedOn)
{
    int selections = 0;
    View->OnSelectItem = [&](TListItem*, bool selected) { selections += selected ? 1 : 0; };
    ClickRow(0);
    EXPECT_FALSE(Panel->Visible());

    user::Press(Qt::Key_F5);
    user::Press(Qt::Key_Down);
    EXPECT_TRUE(Panel->Visible());
    EXPECT_EQ(Panel->Bounds().topLeft(), QPoint(View->Left() + 80, RowInForm(1).bottom() + 1 + 30));
    EXPECT_EQ(selections, 2);

    user::Press(Qt::Key_F, Qt::ControlModifier);
    user::Press(Qt::Key_Down);
    EXPECT_FALSE(Panel->Visible());
    View->SetShowPanel(false);
    user::Press(Qt::Key_F5);
    EXPECT_FALSE(Panel->Visible());
}

TEST_F(PanelList, ThePanelStaysBesideARowThatTheKeysScrollTo)
{
    ClickRow(0);
    user::Press(Qt::Key_F5);
    user::Press(Qt::Key_End);
    EXPECT_EQ(Panel->Top(), RowInForm(39).bottom() + 1 + 30);
}

TEST_F(PanelList, ThePanelOpensAboveARowWithoutRoomBelow)
{
    Form->SetClientSize(520, 220);
    ClickRow(7);
    EXPECT_EQ(Panel->Top(), RowInForm(7).top() - 100 - 30);
    ClickRow(3);
    // Opening above needs 100 for the panel and 30 for the gap; row 3 lies too high, so the top
    // stops at 0 instead of going negative.
    EXPECT_EQ(Panel->Top(), 0);
}

TEST_F(PanelList, TheKeySwitchesOffWhileTheRowIsScrolledAway)
{
    ClickRow(0);
    View->ScrollRows(5);
    user::Press(Qt::Key_F5);
    EXPECT_FALSE(Panel->Visible());
    ClickRow(6);
    EXPECT_FALSE(Panel->Visible());
}

TEST_F(PanelList, ADestroyedPanelIsForgotten)
{
    // The click and the key would use a dangling pointer if the view kept it.
    delete Panel;
    ClickRow(0);
    user::Press(Qt::Key_F5);
    EXPECT_EQ(View->Panel(), nullptr);
}

} // namespace
} // namespace qx
