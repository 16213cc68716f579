#include "report/core/ExcelWriteTable.h"

#include "platform/system/Exception.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::Optional;

TEST(ExcelWriteTableTest, WritesEveryRowOfSeveralBlocksAsText)
{
    QXStringVector2D table;
    WorkbookCells expected;
    for (int row = 1; row <= 250; ++row) {
        const QXString number = "00" + std::to_string(row);
        const bool isShort = row % 100 == 1;
        table.push_back(isShort ? QXStringVector{number} : QXStringVector{number, "1.50"});
        expected.push_back(
            {{number, "text", "@"}, isShort ? WorkbookCell{"", "empty", "@"} : WorkbookCell{"1.50", "text", "@"}});
    }
    const TempDir folder;
    ExcelWriteTable(folder.Path("a.xlsx"), table, "key");
    EXPECT_THAT(ReadWorkbook(folder.Path("a.xlsx"), "key"), Optional(expected));
}

TEST(ExcelWriteTableTest, AnEmptyTableEmptiesTheFileAndAFailureThrows)
{
    const TempDir folder;
    ExcelWriteTable(folder.Path("a.xlsx"), {{"old"}}, "");
    ExcelWriteTable(folder.Path("a.xlsx"), {}, "");
    EXPECT_THAT(ReadWorkbookValues(folder.Path("a.xlsx")), Optional(testing::IsEmpty()));
    EXPECT_THROW(ExcelWriteTable(folder.Path(), {{"a"}}, ""), Exception);
}

} // namespace
} // namespace qx
