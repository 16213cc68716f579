/*
 * Checks how rows and their stored records stay together while the list adds, shows, edits, finds,
 * sorts, shares and deletes them. A row shows text formatted by its column's tag, while its record
 * keeps the values under their keys, so tests compare both sides. Positions change with inserting
 * and sorting, and the record must follow its row through that.
 */
#include "components/list/ListFixture.h"
#include "components/list/TQXListView.h"

namespace qx {
namespace {

using testing::ElementsAre;
using ListRows = ListFixture<TQXListView>;

TEST_F(ListRows, ShowValuesByTheKindOfTheirColumn)
{
    // The tag picks the format: 2 gives two decimals with separators, 5 a percentage (0.0525
    // becomes 5.25%), 6 separators only, and 4 leaves 007 as it is.
    AddColumns({0, 2, 5, 6, 4});
    QXProperty record{{"A", "x"}, {"B", "1234567.8"}, {"C", "0.0525"}, {"D", "1234"}, {"E", "007"}};
    // One key more than there are columns; the row still gets five cells.
    View->Add(record, Keys + "F");
    View->Add(record, "A; missing");
    // An empty amount stays empty instead of becoming 0.00.
    View->Add(QXStringVector{" y ", "", "1"}, record);
    View->Add("t");

    EXPECT_THAT(Row(0), ElementsAre("x", "1,234,567.80", "5.25%", "1,234", "007"));
    EXPECT_THAT(Row(1), ElementsAre("x", "", "", "", ""));
    EXPECT_THAT(Row(2), ElementsAre("y", "", "100%", "", ""));
    EXPECT_EQ(Row(3), Texts(5, "t"));
}

TEST_F(ListRows, StoreTheRecordAsGivenAndShowItTrimmed)
{
    AddColumns({0, 2});
    const QXProperty given{{"A", " x "}, {"B", " 5 "}, {"Hidden", "kept"}};
    // The blanks around these keys do not keep them from matching A and B, yet the stored record
    // keeps them.
    const QXProperty blankKeys{{" A", " y"}, {"B ", "6"}};
    QXPropertyVector records{given};
    // Trimming reaches the caller's own vector, whose A becomes "x", while the stored record still
    // has the blanks.
    View->Add(records, Keys);
    View->Add(QXPropertyVector{given, blankKeys}, Keys); // taken over, not copied
    View->Insert(given, Keys, 3);
    // From here text keeps its blanks, but the amount " 5 " is still shown as 5.00.
    View->SetTrimData(false);
    View->Add(QXStringVector{" z"}, Keys);
    View->Add(QXPropertyVector{given}, Keys);

    EXPECT_THAT(Column(0), ElementsAre("x", "x", "y", " x ", " z", " x "));
    EXPECT_THAT(Column(1), ElementsAre("5.00", "5.00", "6.00", "5.00", "", "5.00"));
    EXPECT_EQ(records[0].GetValue("A"), "x");
    for (const int row : {0, 1, 3, 5}) {
        QXProperty stored;
        View->GetData(stored, row);
        EXPECT_EQ(stored, given) << row;
    }
    QXProperty stored;
    View->GetData(stored, 2);
    EXPECT_EQ(stored, blankKeys);
}

TEST_F(ListRows, CellsGrowAsTheyAreSetAndMayBeSetFromEachOther)
{
    AddColumns({0, 0});
    AddRows({{"first", "second"}});
    TListItem& item = *View->Items()[0];
    // Setting cell 4 of a two-cell row adds empty cells 2 and 3, and the source is a cell of the
    // row that is growing.
    item.SetCell(4, item.Cell(1));
    item.SetCell(1, item.Cell(0));
    item.AddSubItem("");
    item.SetCaption("中文"_gbk);

    EXPECT_THAT(Row(0), ElementsAre("中文"_gbk, "first", "", "", "second", ""));
    // Reading past the last cell gives an empty text; only setting a negative index throws.
    EXPECT_EQ(item.Cell(9), "");
    EXPECT_THROW(item.SetCell(-1, "x"), Exception);
    // A row keeps at least its caption cell, so an empty list of cells leaves one empty cell.
    item.SetCells({});
    EXPECT_EQ(item.CellCount(), 1);
    EXPECT_EQ(item.Caption(), "");
}

TEST_F(ListRows, KeepTheirRecordsThroughInsertingSortingAndDeleting)
{
    AddColumns({0});
    AddRows({{"c"}, {"a"}, {"b"}});
    View->Add("plain");
    View->Insert({{"A", "d"}}, Keys, View->Items()[0]);
    // Data does not follow the position: the four earlier rows hold 0 to 3, "plain" included, so
    // the new row gets 4 although it stands first.
    EXPECT_EQ(View->Items()[0]->Data, 4);

    View->Sort(0, false);
    View->DelItem(4); // the row without a record
    View->DelItem(View->FindItem("a", "0"));

    QXPropertyVector records;
    View->GetData(records, false);
    EXPECT_THAT(Column(0), ElementsAre("b", "c", "d"));
    EXPECT_EQ(records, (QXPropertyVector{{{"A", "b"}}, {{"A", "c"}}, {{"A", "d"}}}));
}

// A worker reads the shared records while the list goes on; the list changes a copy of its own, and lets go of them.
TEST_F(ListRows, ShareTheirRecordsInTheirOrderWithoutACopy)
{
    AddColumns({0});
    AddRows({{"c"}, {"a"}, {"b"}});
    View->Add("plain");
    View->Sort(0, false);
    View->Items()[2]->SetChecked(true);

    const SharedListRows all = View->ShareRows(TQXItemState::All);
    // The row without a record is left out, so three of four rows are shared.
    ASSERT_EQ(all.size(), 3);
    // Equal addresses prove that the shared rows refer to the list's own records.
    EXPECT_EQ(&all[0], &View->RecordOf(*View->Items()[0]));
    EXPECT_EQ(all.Copy(), (QXPropertyVector{{{"A", "a"}}, {{"A", "b"}}, {{"A", "c"}}}));
    EXPECT_EQ(View->ShareRows(TQXItemState::Checked).Copy(), (QXPropertyVector{{{"A", "c"}}}));

    // The shared rows still hold the records, so the change must go to a copy and leave "a"
    // readable through them.
    View->Modify({{"A", "z"}}, Keys, 0);
    View->DelItem(1);
    EXPECT_EQ(all.Copy(), (QXPropertyVector{{{"A", "a"}}, {{"A", "b"}}, {{"A", "c"}}}));
    EXPECT_THAT(Column(0), ElementsAre("z", "c", "plain"));
    QXPropertyVector records;
    View->GetData(records, false);
    EXPECT_EQ(records, (QXPropertyVector{{{"A", "z"}}, {{"A", "c"}}, {}}));

    const SharedListRows again = View->ShareRows(TQXItemState::All);
    View->Clear();
    // After Clear the list has let go, which leaves the shared rows as sole owner.
    EXPECT_EQ(again.Records.use_count(), 1);
    EXPECT_EQ(again.Copy(), (QXPropertyVector{{{"A", "z"}}, {{"A", "c"}}}));
}

TEST_F(ListRows, ModifyRewritesNamedCellsAndGivesARecordToARowWithout)
{
    AddColumns({0, 2});
    AddRows({{"a", "1"}});
    View->Add("plain");
    QXProperty read{{"Other", "stays"}};
    View->GetData(read, 1);
    // The row has no record: A is read as empty, the empty key is skipped, and values already in
    // the target stay.
    View->Get(read, {"A", ""}, 1);
    EXPECT_EQ(read, (QXProperty{{"A", ""}, {"Other", "stays"}}));

    // Keys pair with columns by position. The text form drops the empty part, so B lands in cell
    // 0; the vector form below keeps it, so B lands in cell 1.
    View->Modify({{"B", "5"}}, "; B", 0);
    View->Modify({{"B", "2000"}}, QXStringVector{"", "B"}, 1);

    EXPECT_THAT(Row(0), ElementsAre("5", "1.00"));
    EXPECT_THAT(Row(1), ElementsAre("plain", "2,000.00"));
    QXPropertyVector records;
    View->Get(records, "B", false);
    EXPECT_EQ(records, (QXPropertyVector{{{"B", "5"}}, {{"B", "2000"}}}));
}

TEST_F(ListRows, AreFoundByCellsAndColumnsByCaption)
{
    AddColumns({0, 0, 0});
    EXPECT_EQ(View->FindItem("", ""), nullptr);
    AddRows({{"x", "", "4"}, {"X", "", "5"}, {"x", "", "5"}});
    View->Columns()[2]->SetCaption(u"当日大额总金额");

    // Both parts must match in one row, and case counts: row 0 fails on 4, row 1 on the capital X.
    EXPECT_EQ(View->FindItem("x; 5", "0; 2"), View->Items()[2]);
    EXPECT_EQ(View->FindItem("", ""), View->Items()[0]);
    EXPECT_EQ(View->FindItem("y", "0"), nullptr);
    // Part of a caption is enough to find its column.
    EXPECT_EQ(View->GetColumnIndex("金额"_gbk), 2);
    EXPECT_EQ(View->GetColumnIndex("Z"), -1);
}

TEST_F(ListRows, RefuseIndicesOutsideThem)
{
    AddColumns({0});
    AddRows({{"a"}});
    QXProperty record;

    EXPECT_THAT([&] { View->GetData(record, -1); }, ThrowsText("VZCOM53 TQXListView::Get的行参数iLine越界"_gbk));
    View->SetLanguage(ltAnsi);
    EXPECT_THAT([&] { View->Get(record, {"A"}, 1); }, ThrowsText("VZCOM53 TQXListView::Get, iLine overflow"));
    EXPECT_THAT([&] { View->Modify(record, Keys, 1); }, ThrowsText("VZCOM53 "));
    // Index 1 would append after the only row; 2 leaves a gap and is refused.
    EXPECT_THAT([&] { View->Insert(record, Keys, 2); }, ThrowsText("VZCOM53 "));
    EXPECT_THAT([&] { View->GetListItemAt(1, 0); }, ThrowsText("VZCOM51 "));
    EXPECT_THAT([&] { View->GetListItemAt(0, 1); }, ThrowsText("VZCOM52 "));
    EXPECT_EQ(View->Items().Count(), 1);
}

// Forms pass Selected(), which is null while nothing is selected.
TEST_F(ListRows, TakeANullRowForNoRow)
{
    AddColumns({0});
    AddRows({{"a"}});
    const QXProperty record{{"A", "b"}};
    QXProperty read{{"Other", "stays"}};

    // Without a row to insert before, the new one goes to the end; the changing, reading and
    // deleting calls below do nothing.
    View->Insert(record, Keys, View->Selected());
    View->Insert(record, std::string_view(Keys), nullptr);
    View->Modify(record, Keys, nullptr);
    View->Get(read, {"A"}, nullptr);
    View->DelItem(nullptr);

    EXPECT_THAT(Column(0), ElementsAre("a", "b", "b"));
    EXPECT_EQ(read, (QXProperty{{"Other", "stays"}}));
}

TEST_F(ListRows, SortByTheKindOfTheColumn)
{
    // Each list is written in its expected ascending order. Tag 0 ignores case and puts "10"
    // before "9"; tag 1 compares numbers, with 0X1f as 31 and an empty cell as zero; tag 2 takes
    // "n/a" as zero and tells amounts one cent apart; tags 5 and 6 look past the percent sign and
    // the separators.
    const std::vector<std::pair<int, Texts>> ascending = {
        {0, {"", "10", "9", "abc", "ABD", "abe", "啊"_gbk, "波"_gbk}},
        // all share a start, and some agree for more than eight bytes after it
        {0,
         {"华东"_gbk, "华东1"_gbk, "华东10"_gbk, "华东2"_gbk, "华东abcdefghij1"_gbk, "华东ABCDEFGHIJ2"_gbk,
          "华东Abcdefghij3"_gbk, "华东b"_gbk}},
        {1, {"-5", "", "9", "10", "0X1f", "4294967296"}},
        {2, {"-0.50", "n/a", "200.00", "1,000.00", "9,000,000,000,000.01", "9,000,000,000,000.02"}},
        {5, {"", "9.75%", "12.5%"}},
        {6, {"999", "1,000"}},
    };
    AddColumns({0});
    for (const auto& [tag, cells] : ascending) {
        View->Clear();
        View->Columns()[0]->Tag = tag;
        // Added in reverse, so the list starts in descending order and sorting has to move the
        // rows.
        for (const std::string& cell : std::vector(cells.rbegin(), cells.rend())) {
            View->Add(cell);
        }
        // The direction is static and outlives any one list, so it is set before the comparison
        // that depends on it.
        TQXListView::m_bBackward = false;
        EXPECT_GT(View->ListviewCompare(View->Items()[0], View->Items()[1], View->Columns()[0]), 0) << "tag " << tag;
        View->Sort(0, false);
        EXPECT_EQ(Column(0), cells) << "tag " << tag;
    }
}

} // namespace
} // namespace qx
