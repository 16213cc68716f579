/*
 * Checks a list whose columns can be chosen, ordered and sized by the user and are kept in an
 * enciphered file. SetDefaultTitle names the keys of the default columns and applies a saved set;
 * rows, sums and the choosing dialog then work through that set. Tests either store a set before
 * that call or operate the dialog from the header's menu, and compare captions, widths and cells.
 */
#include "components/list/TQXListViewColDyn.h"

#include "components/edit/TQXCheckListBox.h"
#include "components/list/ListFixture.h"
#include "components/list/TQXListView.h"
#include "components/list/columns/TListViewSelectFrm.h"
#include "host/QXCrypt.h"
#include "platform/system/Files.h"
#include "support/host/StandInHost.h"

#include <QListWidget>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class ColumnSetList : protected StandInHost, public ListFixture<TQXListViewColDyn> {
protected:
    ColumnSetList()
    {
        View->SetLanguage(ltAnsi);
        AddColumns({0, 2, 6});
    }

    // A set must be stored before SetDefaultTitle to take effect; an empty record leaves a section
    // without a set.
    void StoreSet(const std::string& record) const
    {
        WriteEncryptFile(View->GetColumnConfigFileName(), "[LvDynColumns]\r\n" + record + "\r\n");
    }

    // Each as its caption and width.
    static Texts ColumnsOf(const TCustomListView& list)
    {
        Texts columns;
        for (int index = 0; index < list.Columns().Count(); ++index) {
            columns.push_back(list.Columns()[index]->Caption() + std::to_string(list.Columns()[index]->Width()));
        }
        return columns;
    }

    // The steps are registered first because they run while the dialog is open. A failed assertion
    // here ends only this helper, not the calling test.
    void Choose(std::function<void(TListViewSelectFrm&)> steps)
    {
        WhenDialogOpens(std::move(steps));
        QWidget* header = HeaderOf(*View).viewport();
        QContextMenuEvent request(QContextMenuEvent::Mouse, {20, 8}, header->mapToGlobal(QPoint(20, 8)));
        QApplication::sendEvent(header, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu != nullptr && menu->actions().size() == 1);
        user::Choose(*menu, "");
    }

    static TControl& Part(const TForm& dialog, const char* name) { return *dialog.findChild<TControl*>(name); }

    // The default x hits the item's text and selects it; an x of 10 hits its check box.
    static void ClickItem(const TForm& dialog, int item, int x = 100)
    {
        const TControl& list = Part(dialog, "clxColDetail");
        const auto* widget = static_cast<QListWidget*>(list.Widget());
        user::Click(list, {x, widget->visualItemRect(widget->item(item)).center().y()});
    }

    // The old width is deleted first, so an empty text leaves the field empty.
    static void TypeWidth(const TForm& dialog, std::string_view width)
    {
        user::Click(Part(dialog, "edtColWidth"));
        user::Press(Qt::Key_A, Qt::ControlModifier);
        user::Press(Qt::Key_Delete);
        user::Type(width);
    }
};

TEST_F(ColumnSetList, ASavedSetDecidesColumnsAndKeysUnlessItNamesAnUnknownKey)
{
    struct Case {
        std::string Saved;
        Texts Columns;
        Texts Cells;
    };
    // One unknown key, Z, discards the whole saved set. In the last case two widths stand for
    // three titles, so only two columns appear, and "wide" is read as 0. A repeated key is allowed
    // and shows the same value twice.
    const std::vector<Case> cases = {
        {"", {"A100", "B100", "C100"}, {"x", "1,000.00", "2000"}},
        {"TITLES=B, Z ;WIDTHS=60, 40", {"A100", "B100", "C100"}, {"x", "1,000.00", "2000"}},
        {"TITLES=B, A ;WIDTHS=60, 40", {"B60", "A40"}, {"1,000.00", "x"}},
        {"TITLES=C, C, A ;WIDTHS=wide, 40", {"C0", "C40"}, {"2000", "2000"}},
    };
    for (const auto& [saved, columns, cells] : cases) {
        StoreSet(saved);
        delete View;
        // The new list has the same name, which is part of the file name, and so finds the set
        // just stored.
        View = Form->Add<TQXListViewColDyn>("lvPay", Form.get(), {});
        Keys.clear();
        AddColumns({0, 2, 6});
        View->SetDefaultTitle(Keys);
        QXProperty record{{"A", "x"}, {"B", "1000"}, {"C", "2000"}};
        View->Add(record, Keys);
        View->Add(QXStringVector{"x", "1000", "2000"}, Keys);

        EXPECT_EQ(ColumnsOf(*View), columns) << saved;
        EXPECT_EQ(Row(0), cells) << saved;
        EXPECT_EQ(Row(1), cells) << saved;
    }
}

TEST_F(ColumnSetList, RowsGoByTheAppliedSetWhateverTheFileSaysLater)
{
    StoreSet("TITLES=C, A ;WIDTHS=50, 50");
    View->SetDefaultTitle(Keys);
    // The set C, A was applied above; neither a different nor an empty file may change where later
    // rows put their cells.
    for (const std::string later : {"TITLES=A, B ;WIDTHS=50, 50", ""}) {
        StoreSet(later);
        AddRows({{"a", "1", "c"}});
    }
    EXPECT_THAT(Column(0), ElementsAre("c", "c"));
}

TEST_F(ColumnSetList, SumsFollowTheirColumnsAndNeedTheDefaultTitles)
{
    View->SetSumIsShowAll(true);
    // These indices mean the default order, B and A, although the saved set moves those columns to
    // positions 0 and 2.
    View->SetSumColIndexs("1");
    View->SetSumGroupBy("0");
    StoreSet("TITLES=B, C, A ;WIDTHS=50, 50, 50");
    AddRows({{"x", "1", "7"}, {"x", "2", "8"}});
    // Until the default titles are known, only the rows are counted.
    EXPECT_EQ(View->GetSumCaption(false), "Total 2 records");

    View->SetDefaultTitle(Keys);
    QApplication::processEvents();
    EXPECT_EQ(View->GetSumCaption(false), "Total 2 records   B: x(2 / 3.00)");
}

TEST_F(ColumnSetList, SortsWholeAmountsAsTextInADirectionOfItsOwn)
{
    AddRows({{"", "", "9"}, {"", "", "10"}});
    // The two classes each have a direction flag of their own; opposite values show which one the
    // click uses and that the other is left alone.
    TQXListView::m_bBackward = true;
    TQXListViewColDyn::m_bBackward = false;
    ClickHeader(*View, 2);

    // Columns tagged 6 sort as text in this list, so "10" comes before "9".
    EXPECT_THAT(Column(2), ElementsAre("10", "9"));
    EXPECT_TRUE(TQXListView::m_bBackward);
}

TEST_F(ColumnSetList, TheUsersChoiceIsAppliedAndSurvivesInItsEncipheredFile)
{
    View->SetDefaultTitle(Keys);
    AddRows({{"a", "1000", "c"}});
    Choose([](TListViewSelectFrm& dialog) {
        // Selects B. The first Up moves it above A; the second finds it at the top and changes
        // nothing.
        ClickItem(dialog, 1);
        EXPECT_EQ(Part(dialog, "edtColWidth").Text(), "100");
        user::Click(Part(dialog, "btnUp"));
        user::Click(Part(dialog, "btnUp"));
        // The letter is not taken, so the width becomes 150. The emptied width of A, now item 1,
        // leaves its 100 in place.
        TypeWidth(dialog, "15x0");
        ClickItem(dialog, 1);
        TypeWidth(dialog, "");
        ClickItem(dialog, 2);
        // C is already last, so Down has no effect before it is hidden.
        user::Click(Part(dialog, "btnDown"));
        user::Click(Part(dialog, "btnHide"));
        user::Click(Part(dialog, "btnConfirm"));
    });

    EXPECT_THAT(ColumnsOf(*View), ElementsAre("B150", "A100"));
    // The existing row is laid out anew for the chosen columns, without being added again.
    EXPECT_THAT(Row(0), ElementsAre("1,000.00", "a"));
    const QXString file = View->GetColumnConfigFileName();
    QXString text;
    EXPECT_THAT(file, EndsWith("\\PrfCols_lvPay_PayFrm.INI"));
    EXPECT_THAT(ReadFile(file).value(), Not(HasSubstr("TITLES")));
    ASSERT_TRUE(ReadEncryptFile(file, text));
    EXPECT_THAT(text, HasSubstr("[LvDynColumns]\r\nTITLES=B, A ;WIDTHS=150, 100"));

    Choose([](TListViewSelectFrm& dialog) {
        // Ticks the hidden C again; its cell returns with the value "c" given when the row was
        // added.
        ClickItem(dialog, 2, 10);
        user::Click(Part(dialog, "btnConfirm"));
    });
    EXPECT_THAT(ColumnsOf(*View), ElementsAre("B150", "A100", "C100"));
    EXPECT_THAT(Row(0), ElementsAre("1,000.00", "a", "c"));
}

TEST_F(ColumnSetList, ASummedColumnCannotBeHiddenAndCancellingSavesNothing)
{
    View->SetSumColIndexs("1");
    View->SetDefaultTitle(Keys);
    Choose([this](TListViewSelectFrm& dialog) {
        // Unticking A works. For the summed B, both the check box and the Hide button are refused,
        // hence two boxes.
        ClickItem(dialog, 0, 10);
        ClickItem(dialog, 1, 10);
        user::Click(Part(dialog, "btnHide"));
        EXPECT_EQ(Boxes.TakeTexts(), Texts(2, "Sum related column does not allowed to hide."));
        ColumnSet chosen;
        dialog.GetSelectedColumns(chosen);
        EXPECT_THAT(TitlesOf(chosen), ElementsAre("B", "C"));
        user::Click(Part(dialog, "btnCancel"));
    });

    // Proves that the steps ran; cancelling then leaves all three columns and writes no file.
    EXPECT_EQ(DialogsOpened, 1);
    EXPECT_EQ(View->Columns().Count(), 3);
    EXPECT_FALSE(FileExists(View->GetColumnConfigFileName()));
}

TEST_F(ColumnSetList, RefusalsAndFailuresAreReported)
{
    // No default titles have been set, so a message appears instead of the dialog and these steps
    // do not run.
    Choose([](TListViewSelectFrm&) {});
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre("Adjusting Column is not allowed."));
    EXPECT_GT(user::OpenContextMenu(*View)->actions().size(), 1);

    // Two titles for three columns are refused, and so is grouping by more than one column below.
    EXPECT_THROW(View->SetDefaultTitle("A; B"), Exception);
    View->SetSumGroupBy("0,1");
    EXPECT_THROW(View->SetDefaultTitle(Keys), Exception);

    // A directory under the file's own name makes the write fail.
    ASSERT_TRUE(ForceDirectories(View->GetColumnConfigFileName()));
    View->SaveColsCfg2Inifile({{.Title = "A"}});
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre("Save config to ini file failed!"));
}

} // namespace
} // namespace qx
