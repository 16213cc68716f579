/*
 * Writes tables to workbooks and reads them back to compare the value, type and format of the
 * cells. A table passed as it is stays untouched, while a moved one is emptied along the way, and
 * both must give the same workbook.
 */
#include "report/core/ExcelWriteTable.h"

#include "platform/system/Exception.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qx {
namespace {

using testing::Optional;

// A table that is given up is freed as it is written, and comes out as a kept one does.
TEST(ExcelWriteTableTest, WritesEveryRowOfSeveralBlocksAsTextFromAKeptOrAGivenTable)
{
    QXStringVector2D table;
    WorkbookCells expected;
    for (int row = 1; row <= 250; ++row) {
        // Leading zeros, as in 001, survive only in a text cell.
        const QXString number = "00" + std::to_string(row);
        // Rows 1, 101 and 201 lack the second column; their missing cell is still expected, empty
        // but formatted as text.
        const bool isShort = row % 100 == 1;
        table.push_back(isShort ? QXStringVector{number} : QXStringVector{number, "1.50"});
        expected.push_back(
            {{number, "text", "@"}, isShort ? WorkbookCell{"", "empty", "@"} : WorkbookCell{"1.50", "text", "@"}});
    }
    const TempDir folder;
    ExcelWriteTable(folder.Path("kept.xlsx"), table, "key");
    EXPECT_THAT(ReadWorkbook(folder.Path("kept.xlsx"), "key"), Optional(expected));
    EXPECT_EQ(table[249], (QXStringVector{"00250", "1.50"}));

    ExcelWriteTable(folder.Path("given.xlsx"), std::move(table), "key");
    EXPECT_THAT(ReadWorkbook(folder.Path("given.xlsx"), "key"), Optional(expected));
    // The moved table keeps its 250 rows, each without cells.
    EXPECT_EQ(table.size(), 250U);
    EXPECT_TRUE(std::ranges::all_of(table, [](const QXStringVector& row) { return row.empty(); }));
}

TEST(ExcelWriteTableTest, AnEmptyTableEmptiesTheFileAndAFailureThrows)
{
    const TempDir folder;
    ExcelWriteTable(folder.Path("a.xlsx"), {{"old"}}, "");
    ExcelWriteTable(folder.Path("a.xlsx"), {}, "");
    EXPECT_THAT(ReadWorkbookValues(folder.Path("a.xlsx")), Optional(testing::IsEmpty()));
    // The path is the folder itself, which cannot be written as a file.
    EXPECT_THROW(ExcelWriteTable(folder.Path(), {{"a"}}, ""), Exception);
}

} // namespace
} // namespace qx
