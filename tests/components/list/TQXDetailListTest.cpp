/*
 * Checks a list that lays out names and values side by side, two pairs to a row, and fits its
 * column widths to the names.
 */
#include "components/list/TQXDetailList.h"

#include "components/list/ListFixture.h"

namespace qx {
namespace {

using testing::ElementsAre;
using DetailList = ListFixture<TQXDetailList>;

TEST_F(DetailList, LaysOutEachRecordAsPairsInKeyOrder)
{
    // Keys are sorted first, then lose everything up to their first hyphen, so "Note-a-b" shows as
    // "a-b". Each record starts a new row.
    View->Add(QXPropertyVector{{{"02-Amount", "5"}, {"01-Name", "x"}, {"Note-a-b", "n"}}, {{"Plain", "p"}}});

    EXPECT_THAT(Row(0), ElementsAre("Name", "x", "Amount", "5"));
    EXPECT_THAT(Row(1), ElementsAre("a-b", "n"));
    EXPECT_THAT(Row(2), ElementsAre("Plain", "p"));
}

TEST_F(DetailList, TakesTextsAsPairsOrAsCells)
{
    // An empty text and one with two separators are skipped; "b" has none and gets an empty value.
    View->Add(QXStringVector{"a=1", "x=y=z", "", "b", "c=3"}, "=");
    View->Add(QXStringVector{"1", "2", "3", "4", "5"}, "");

    EXPECT_THAT(Column(0), ElementsAre("a", "c", "1", "5"));
    EXPECT_THAT(Row(0), ElementsAre("a", "1", "b", ""));
    EXPECT_THAT(Row(2), ElementsAre("1", "2", "3", "4"));
}

TEST_F(DetailList, FitsNameColumnsToTheWidestNameAndSharesTheRest)
{
    View->Add(QXProperty{{"1-a", "a value that is longer than any name"}, {"2-The widest name", ""}});
    const int nameWidth = TextWidth(View->Font(), "The widest name") + 16;
    // Each of the two pairs takes half the client width, and the value column gets what the name
    // leaves.
    for (const int width : {500, 400}) {
        View->SetWidth(width);
        EXPECT_EQ(View->Columns()[0]->Width(), nameWidth);
        EXPECT_EQ(View->Columns()[3]->Width(), View->ClientWidth() / 2 - nameWidth);
    }

    // A fifth column breaks the pairing, so a wider name no longer changes the widths.
    View->Columns().Add("odd");
    View->Add(QXProperty{{"A name that is wider still", ""}});
    EXPECT_EQ(View->Columns()[0]->Width(), nameWidth);
}

TEST_F(DetailList, AddsNothingWithoutRoomForAPair)
{
    View->Columns().Clear();
    for (int columns = 0; columns < 2; ++columns) {
        View->Add(QXProperty{{"a", "1"}});
        View->Add(QXStringVector{"a=1"}, "=");
        View->Add(QXStringVector{"a"}, "");
        // Only the "plain" row of the first pass remains in the second, so the row count equals
        // the column count.
        EXPECT_EQ(View->Items().Count(), columns);
        View->Add("plain");
        EXPECT_EQ(View->AdjustColWidth(), 0);
        View->Columns().Add();
    }
}

} // namespace
} // namespace qx
