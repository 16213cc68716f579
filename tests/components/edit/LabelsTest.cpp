#include "FieldTest.h"
#include "components/edit/TQXLabel.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXLabeledEdit.h"
#include "components/edit/TQXPanel.h"
#include "components/edit/TQXTitle.h"

namespace qx {
namespace {

using Labels = FieldTest;

TEST_F(Labels, ALabelWrapsToItsWidthAndEndsInDotsWhenItIsTooLow)
{
    struct Case {
        int Lines;
        QString Caption;
        std::string Shown;
    };
    const std::vector<Case> cases = {
        {1, "一二三四五", "一二三四五"},
        {1, "一二三四五六", "一二..."},
        {2, "一二三四五六", "一二三四五\r\n六"},
        {2, "一二三四五六七八九十百千", "一二三四五\r\n六七..."},
        {0, "一", "..."},
    };
    for (const auto& [lines, caption, shown] : cases) {
        auto* label = Place<TQXLabel>();
        label->SetAutoSize(false);
        label->SetBounds(0, 0, TextWidth(label->Font(), "一二三四五"), lines * TextHeight(label->Font()) + 2);
        label->SetCaption(caption);
        EXPECT_EQ(label->ControlText().Unicode().toStdString(), shown);
        EXPECT_EQ(GetProp<std::string>(*label, "Caption"), FromQString(caption));
        EXPECT_EQ(label->Hint(), FromQString(caption));
    }
}

TEST_F(Labels, ATitleKeepsItsPictureAndLineBesideIt)
{
    auto* title = Place<TQXTitle>();
    title->SetAutoSize(false);
    title->SetBounds(100, 50, 48, 13);
    auto* picture = OwnedBy<TImage>(*title);
    const auto* line = OwnedBy<TBevel>(*title);
    EXPECT_EQ(picture->Bounds(), QRect(74, 48, 18, 18));
    EXPECT_EQ(line->Bounds(), QRect(68, 68, 98, 2));

    title->SetLabelPosition(lpLeft);
    title->SetBevelPosition(bpAbove);
    EXPECT_EQ(picture->Left(), 156);
    EXPECT_EQ(line->Bounds(), QRect(94, 43, 98, 2));

    title->SetVisible(false);
    EXPECT_FALSE(picture->Visible() || line->Visible());

    title->SetLabelPosition(lpRight);
    delete picture;
    title->SetLeft(200);
    EXPECT_EQ(line->Bounds(), QRect(194, 43, 80, 2));
}

TEST_F(Labels, TheCaptionStandsOnTheChosenSide)
{
    auto* edit = Place<TQXLabeledEdit>();
    edit->SetLabelAutoSize(false);
    edit->SetLabelWidth(60);
    const int height = edit->CaptionLabel()->Height();
    const int middle = 50 + (21 - height) / 2;
    const std::map<TLabelPosition, QPoint> corners = {
        {lpAbove, {100, 42 - height}}, {lpBelow, {100, 79}}, {lpLeft, {32, middle}}, {lpRight, {228, middle}}};
    for (const auto& [side, corner] : corners) {
        edit->SetLabelPosition(side);
        EXPECT_EQ(edit->CaptionLabel()->Bounds().topLeft(), corner) << side;
    }
}

TEST_F(Labels, ACaptionLabelOfFixedSizeKeepsItsHeight)
{
    auto* edit = Place<TQXLabeledEdit>();
    TQXBoundLabel& caption = *edit->CaptionLabel();
    edit->SetLabelAutoSize(false);
    caption.SetHeight(30);
    edit->SetCanBeEmpty(false);
    edit->SetBounds(100, 60, 120, 21);
    edit->SetFontSize(14);
    EXPECT_EQ(caption.Height(), 30);

    edit->SetLabelAutoSize(true);
    edit->SetFontSize(28);
    EXPECT_EQ(caption.Height(), TextHeight(caption.Font()));
    EXPECT_GT(caption.Height(), 30);
}

TEST_F(Labels, AFieldThatMustBeFilledIsMarked)
{
    auto* box = Place<TQXLabeledComboBox>();
    const TQXBoundLabel* caption = box->CaptionLabel();
    const TQXBoundLabel* marker = box->MarkerLabel();
    SetProp<std::string>(*box, "Caption", "Type");
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(marker->Caption(), "");

    box->SetCanBeEmpty(false);
    box->SetLabelAutoSize(false);
    box->SetLabelWidth(70);
    EXPECT_EQ(marker->Caption(), "*");
    EXPECT_EQ(marker->Left() + marker->Width(), 22 - 4);
    box->SetLabelAlignment(taRightJustify);
    EXPECT_EQ(marker->Left() + marker->Width(), 92 - caption->CaptionWidth() - 4);

    box->SetEmptyOption(epLabelRed);
    EXPECT_EQ(marker->Caption(), "");
    EXPECT_EQ(caption->Font().Color, clRed);
    box->SetCanBeEmpty(true);
    EXPECT_EQ(caption->Font().Color, clBlack);
}

TEST_F(Labels, TheLabelsFollowTheirFieldAndMayGoBeforeIt)
{
    auto* edit = Place<TQXLabeledEdit>();
    auto* panel = Place<TQXPanel>();
    edit->SetVisible(false);
    edit->SetParent(panel);
    edit->SetFontSize(14);
    for (const TQXBoundLabel* label : {edit->CaptionLabel(), edit->MarkerLabel()}) {
        EXPECT_EQ(label->Parent(), panel);
        EXPECT_FALSE(label->Visible());
        EXPECT_EQ(label->Font().Size(), 14);
    }

    delete edit->CaptionLabel();
    edit->SetCaption("Name");
    edit->SetCanBeEmpty(false);
    EXPECT_EQ(edit->Caption(), "");
    delete edit;
    EXPECT_TRUE(panel->Controls().empty());
}

TEST_F(Labels, TheSearchKeysPressAnEnabledButton)
{
    auto* edit = Place<TQXLabeledEdit>();
    auto* search = Place<TQXSpeedButton>({230, 50, 0, 0});
    int clicks = 0;
    search->OnClick = [&] { ++clicks; };
    edit->SetSpeedButton(search);
    Enter(edit);
    user::Press(Qt::Key_F3);
    user::Press(Qt::Key_F, Qt::ControlModifier);
    user::Type("f");
    search->SetEnabled(false);
    user::Press(Qt::Key_F3);
    delete search;
    user::Press(Qt::Key_F3);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(edit->Text(), "f");
}

} // namespace
} // namespace qx
