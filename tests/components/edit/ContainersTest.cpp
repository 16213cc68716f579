#include "FieldTest.h"
#include "components/edit/TQXPageControl.h"
#include "components/edit/TQXPanel.h"
#include "components/edit/TQXRadioGroup.h"
#include "components/edit/TQXSplitter.h"

#include <QTabBar>

namespace qx {
namespace {

using Containers = FieldTest;

TEST_F(Containers, ARadioGroupHasOneChoiceAmongItsItems)
{
    auto* group = Place<TQXRadioGroup>({100, 50, 120, 90});
    int clicks = 0;
    group->OnClick = [&] { ++clicks; };
    group->Items().Assign({"a", "b", "c"});
    user::Open(*Form);
    user::Click(*group->Controls()[1], {6, group->Controls()[1]->Height() / 2});
    EXPECT_EQ(group->ItemIndex(), 1);
    user::Press(Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, 2);

    group->Items().Delete(2);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->Controls().size(), 2U);
}

TEST_F(Containers, APageControlShowsThePageOfTheClickedTab)
{
    auto* pages = Place<TQXPageControl>({30, 30, 200, 150});
    const auto* first = Form->Add<TTabSheet>("First", pages, {}, "First");
    const auto* second = Form->Add<TTabSheet>("Second", pages, {}, "Second");
    int changes = 0;
    pages->OnChange = [&] { ++changes; };
    user::Open(*Form);
    EXPECT_TRUE(first->Visible() && !second->Visible());

    auto* tabs = pages->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_TRUE(second->Visible() && !first->Visible());
    EXPECT_EQ(second->Bounds(), first->Bounds());

    delete second;
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(changes, 1);
}

TEST_F(Containers, ASplitterResizesItsNeighbourWithinLimits)
{
    auto* panel = Place<TQXPanel>({0, 0, 100, 0});
    panel->SetAlign(alLeft);
    const auto* splitter = Place<TQXSplitter>({100, 0, 0, 0});
    user::Open(*Form);
    for (const auto& [distance, width] : {std::pair(40, 140), {-500, 30}, {500, 287}}) {
        QTest::mousePress(splitter->Widget(), Qt::LeftButton, {}, {1, 5});
        QTest::mouseMove(splitter->Widget(), {1 + distance, 5});
        QTest::mouseRelease(splitter->Widget(), Qt::LeftButton, {}, {1, 5});
        EXPECT_EQ(panel->Width(), width);
        EXPECT_EQ(splitter->Left(), width);
    }
}

} // namespace
} // namespace qx
