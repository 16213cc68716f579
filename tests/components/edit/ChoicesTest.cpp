#include "FieldTest.h"
#include "components/edit/TQXCheckComboBox.h"
#include "components/edit/TQXComboBox.h"
#include "components/edit/TQXListBox.h"
#include "components/edit/TQXPanel.h"
#include "platform/system/Exception.h"

#include <QListWidget>

namespace qx {
namespace {

using testing::ElementsAre;

std::vector<std::string> TextsOf(const TStrings& list)
{
    std::vector<std::string> texts;
    std::ranges::transform(list.Items(), std::back_inserter(texts), &TText::Bytes);
    return texts;
}

class ComboBox : public FieldTest {
protected:
    ComboBox()
    {
        Box->SetShowType(stShowBoth);
        Box->Init(QXProperty{{"02", "B"}, {"01", "A"}});
        Box->OnChange = [this] { ++Changes; };
    }

    TQXComboBox* Box = Place<TQXComboBox>();
    int Changes = 0;
};

TEST_F(ComboBox, EachWayOfFillingGivesItsKeys)
{
    Box->Init(QXStringVector{"a", "b"}, "");
    Box->Add(QXStringVector{"c"}, "");
    Box->Add("d");
    Box->Add(QXStringVector{"07|e", "08", "1|2|3"}, "|");
    Box->Add(QXProperty{{"x", "f"}, {"z", "g"}}, "y,x", ",");
    EXPECT_THAT(TextsOf(Box->Items()), ElementsAre("0-a", "1-b", "2-c", "4-d", "07-e", "y-", "x-f"));
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_EQ(Box->FindKey("4-d"), "4");
    EXPECT_EQ(Box->FindTextA("07"), "07-e");
    EXPECT_EQ(Box->ValueToKey("f"), "x");
    EXPECT_EQ(Box->KeyToValue("X"), "");
}

TEST_F(ComboBox, ARebuildKeepsTheIndexAndAShorterListGivesEmptyTexts)
{
    EXPECT_EQ(Box->FindIndex("01-A", true), -1);
    Box->SetItemIndex(1);
    Box->SetValueItems({"A"});
    EXPECT_EQ(Box->Text(), "02-");
    EXPECT_EQ(Box->GetKey(), "02");
    EXPECT_EQ(Box->GetValue(), "");
    EXPECT_EQ(Box->KeyToValue("02"), "");
    Box->SetShowType(stShowValue);
    EXPECT_EQ(Box->GetKey(), "");
    EXPECT_EQ(Changes, 0);
}

TEST_F(ComboBox, ATextSetBeforeShowingChoosesItsEntry)
{
    Box->SetText("02-B");
    user::Open(*Form);
    EXPECT_EQ(Box->GetKey(), "02");
}

TEST_F(ComboBox, TypingCompletesAndRefusesWhatMatchesNothing)
{
    Enter(Box);
    user::Paste("01-A");
    user::Type("x0");
    EXPECT_TRUE(Box->DroppedDown());
    EXPECT_EQ(Box->Text(), "01-A");
    user::Type("2x");
    user::Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Box->Text(), "02-B");
    EXPECT_EQ(Changes, 2);

    user::Press(Qt::Key_Tab);
    EXPECT_FALSE(Box->DroppedDown());
    EXPECT_TRUE(Box->Focused());
    EXPECT_EQ(Box->GetKey(), "02");
}

TEST_F(ComboBox, ChineseCompletesByCharacters)
{
    Box->SetShowType(stShowValue);
    Box->Init(QXStringVector{"大额支付"_gbk, "大写金额"_gbk}, "");
    Enter(Box);
    user::Commit("大写");
    EXPECT_EQ(Box->GetKey(), "1");
    EXPECT_EQ(Box->SelStart(), 2);
    EXPECT_EQ(Box->SelLength(), 2);
}

TEST_F(ComboBox, LeavingForcesTheTextOntoAnEntry)
{
    struct Case {
        bool AllowUnMatch;
        const char* Text;
        const char* Left;
        const char* Key;
    };
    const std::vector<Case> cases = {{false, "0", "01-A", "01"}, {false, "x", "", ""}, {true, "0", "0", ""}};
    for (const auto& [allowUnMatch, text, left, key] : cases) {
        Enter(Box);
        Box->SetAllowUnMatch(allowUnMatch);
        Box->SetText(text);
        Leave();
        EXPECT_EQ(Box->Text(), left);
        EXPECT_EQ(Box->GetKey(), key);
    }
}

TEST_F(ComboBox, TheSecondOfTwoEqualEntriesStaysChosen)
{
    Box->SetShowType(stShowValue);
    Box->SetValueItems({"same", "same"});
    Enter(Box);
    user::Press(Qt::Key_F4);
    user::Press(Qt::Key_PageDown);
    user::Press(Qt::Key_Return);
    ASSERT_EQ(Box->GetKey(), "02");
    Leave();
    EXPECT_EQ(Box->GetKey(), "02");
}

TEST_F(ComboBox, AReadOnlyBoxKeepsItsChoiceUntilItIsWritableAgain)
{
    Box->SetItemIndex(0);
    Box->SetReadOnly(true);
    Enter(Box);
    user::Type("02");
    user::Press(Qt::Key_Down);
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(Box->Text(), "01-A");

    Box->SetReadOnly(false);
    EXPECT_EQ(Box->Style(), csDropDown);
    EXPECT_EQ(Box->Color(), clWindow);
    user::Press(Qt::Key_Down);
    EXPECT_EQ(Box->GetKey(), "02");
    Box->SelectAll();
    user::Press(Qt::Key_Backspace);
    Leave();
    EXPECT_EQ(Box->GetKey(), "");
}

class CheckComboBox : public FieldTest {
protected:
    CheckComboBox()
    {
        Box->Init(QXStringVector{"01|Cash", "02|Bill", "03", "04|Card"}, "|");
        Enter(Box);
    }

    void ClickMark(int row)
    {
        const auto* list = qobject_cast<QListWidget*>(Box->CheckList()->Widget());
        user::Click(*Box->CheckList(), {8, list->visualItemRect(list->item(row)).center().y()});
    }

    TQXCheckComboBox* Box = Place<TQXCheckComboBox>();
};

TEST_F(CheckComboBox, MarksAndTextFollowEachOther)
{
    user::Type("02; 99");
    user::Click(*Box->Button());
    EXPECT_THAT(TextsOf(Box->CheckList()->Items()), ElementsAre("01-Cash", "02-Bill", "04-Card"));
    EXPECT_THAT(Box->GetCheckedValues(), ElementsAre("Bill"));
    ClickMark(0);
    EXPECT_EQ(Box->Text(), "01; 02");
    Leave();
    EXPECT_FALSE(Box->CheckList()->Visible());
}

TEST_F(CheckComboBox, TheButtonClosesTheListAndTheFieldGetsTheFocusBack)
{
    user::Click(*Box->Button());
    ClickMark(2);
    user::Click(*Box->Button());
    EXPECT_FALSE(Box->CheckList()->Visible());
    EXPECT_TRUE(Box->Focused());
    EXPECT_EQ(Box->Text(), "04");
}

TEST_F(CheckComboBox, ADisabledBoxKeepsItsChoice)
{
    Box->SetText("02");
    Box->SetEnabled(false);
    user::Click(*Box->Button());
    ClickMark(0);
    EXPECT_THAT(Box->GetCheckedKeys(), ElementsAre("02"));
    EXPECT_EQ(Box->Text(), "02");
}

TEST_F(CheckComboBox, TheListOpensOnTheFormWhereThereIsRoom)
{
    struct Case {
        int Rows;
        int PanelTop;
        QRect Place;
    };
    const std::vector<Case> cases = {
        {3, 10, {15, 36, 120, 42}},   {20, 10, {15, 36, 120, 120}},   {0, 10, {15, 36, 120, 14}},
        {3, 200, {15, 163, 120, 42}}, {20, 100, {15, 126, 120, 114}}, {20, 110, {15, 0, 120, 115}},
    };
    for (const auto& [rows, panelTop, place] : cases) {
        TQXCheckComboBox box(nullptr);
        box.SetParent(Place<TQXPanel>({10, panelTop, 200, 30}));
        box.MoveTo(5, 5);
        QXStringVector items;
        items.resize(rows);
        box.Init(items, "");
        user::Click(*box.Button());
        EXPECT_EQ(box.CheckList()->Parent(), Form.get());
        EXPECT_EQ(box.CheckList()->Bounds(), place) << rows << " rows at " << panelTop;
    }
}

using ListBox = FieldTest;

TEST_F(ListBox, EachKeyHasItsLatestRecord)
{
    auto* list = Place<TQXListBox>({100, 50, 120, 90});
    const QXProperty latest{{"N", "2"}};
    list->Add("k", {{"N", "1"}});
    list->Add("bare");
    list->Add("k", latest);
    EXPECT_FALSE(list->IsEverSelected());
    EXPECT_THROW(list->GetSelected(), Exception);

    QXStringVector keys{"earlier"};
    QXPropertyVector records;
    list->GetList(keys);
    list->GetData(records);
    EXPECT_THAT(keys, ElementsAre("earlier", "k", "bare", "k"));
    EXPECT_THAT(records, ElementsAre(latest, QXProperty(), latest));

    list->Items().Clear();
    list->Add("k");
    user::Open(*Form);
    user::Click(*list, {10, 5});
    QXProperty selected;
    list->GetSelected(selected);
    EXPECT_EQ(selected, latest);
}

} // namespace
} // namespace qx
