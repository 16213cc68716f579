/*
 * Puts a grid, a rich edit and a tree on a sample form and checks their translated texts and their
 * handling of keys. Open() builds the form with Design(), which also fills the fixture's pointers,
 * then shows and paints it. Texts for the host must therefore be set before Open().
 */
#include "SampleForms.h"

#include "components/edit/TQXRichEdit.h"
#include "components/edit/TQXStringGrid.h"
#include "components/list/TQXTreeView.h"
#include "support/UserInput.h"
#include "support/host/StandInHost.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

class GridAndTreeOnABaseForm : public testing::Test {
protected:
    void Design(TSampleFrm& form)
    {
        Grid = form.Add<TQXStringGrid>("Grid", &form, {0, 0, 200, 100});
        Grid->SetColCount(3);
        for (const char* caption : {"No", "Name", "Amount"}) {
            Grid->Columns().Add()->SetCaption(caption);
        }
        Notice = form.Add<TQXRichEdit>("Notice", &form, {0, 100, 200, 50});
        Notice->Lines().Assign({"one", "two"});
        Tree = form.Add<TQXTreeView>("Tree", &form, {200, 0, 100, 100});
        Tree->SetHint("designed");
    }

    std::unique_ptr<TSampleFrm> Open()
    {
        auto form = SampleForm([this](TSampleFrm& designed) { Design(designed); });
        user::Open(*form);
        // Painting into a pixmap runs the drawing code of the controls in each test.
        form->grab();
        return form;
    }

    StandInHost Host;
    // These three are null until Open() has run and point into the form it returns, so a test must
    // keep that form.
    TQXStringGrid* Grid = nullptr;
    TQXRichEdit* Notice = nullptr;
    TQXTreeView* Tree = nullptr;
};

TEST_F(GridAndTreeOnABaseForm, TakeTheirTextsFromTheLanguageLibrary)
{
    Host.SetWindowTexts("TSampleFrm", "[Grid]\nproperty=Columns.2 ;zh-CN=金额\n"
                                      "[Notice]\nproperty=Lines.0 ;zh-CN=甲\nproperty=Lines.1 ;zh-CN=乙\n"
                                      "[Tree]\nproperty=Hint ;zh-CN=菜单\n");
    const auto form = Open();
    // Column 1 has no record and keeps its designed caption; row 0 is the header.
    EXPECT_EQ(Grid->Cells(1, 0) + Grid->Cells(2, 0), "Name金额"_gbk);
    EXPECT_EQ(Notice->Text(), "甲\r\n乙\r\n"_gbk);
    EXPECT_EQ(Tree->Hint(), "菜单"_gbk);
}

TEST_F(GridAndTreeOnABaseForm, KeepEnterAndTheArrowsButPassTabOn)
{
    const auto form = Open();
    QXProperty display{{"Name", "node"}};
    Tree->CreateRoot(display, {});
    const TQXTreeNode* child = Tree->AddChildNode(Tree->RootNode, display, {});

    // Enter moves from cell (1, 1) to (2, 1) and Down to (2, 2), where "b" goes. Tab then leaves
    // the grid for the rich edit, where Enter breaks the line between "c" and "d", and the second
    // Tab reaches the tree. There Right opens the root and Down selects its child.
    user::Click(*Grid, Grid->CellRect(1, 1).center());
    user::Type("a\r");
    user::Press(Qt::Key_Down);
    user::Type("b\tc\rd\t");
    Tree->SetSelected(Tree->RootNode);
    user::Press(Qt::Key_Right);
    user::Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Cells(1, 1) + Grid->Cells(2, 2), "ab");
    EXPECT_EQ(Notice->Text(), "one\r\ntwo\r\nc\r\nd");
    EXPECT_EQ(Tree->Selected(), child->TreeNode);
}

} // namespace
} // namespace qx
