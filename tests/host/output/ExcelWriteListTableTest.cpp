#include "host/output/ExcelWriteListTable.h"

#include "host/output/ExcelAutomation.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::Optional;

class ExcelWriteListTableTest : public testing::Test {
protected:
    TempDir Folder;
    QXString Path = Folder.Path("list.xlsx");
};

TEST_F(ExcelWriteListTableTest, FormatsTheColumnsByTheirHeaders)
{
    ExcelWriteListTable(Path, {{"0012", "1,234.50", "9", "beyond"}, {"short"}},
                        {{"账号"_gbk, 7, 0}, {"2026", 1, 1}, {"C", 2, 2}}, "");

    const WorkbookCell unused{"", "empty", "General"};
    const WorkbookCells expected = {
        {{"账号", "text", "General", "left"},
         {"2026", "text", "General", "right"},
         {"C", "text", "General", "center"},
         unused},
        {{"0012", "text", "@", "left"},
         {"1234.5", "number", "#,##0.00", "right"},
         {"9", "text", "@", "center"},
         {"beyond", "text", "General"}},
        {{"short", "text", "@", "left"}, {"", "empty", "#,##0.00", "right"}, {"", "empty", "@", "center"}, unused},
    };
    EXPECT_THAT(ReadWorkbook(Path), Optional(expected));
}

TEST_F(ExcelWriteListTableTest, ReplacesAnExistingFileWithItsPassword)
{
    ExcelWriteListTable(Path, {{"1", "2"}}, {{"A"}, {"B"}}, "key");
    EXPECT_THAT(ReadWorkbookValues(Path, "key"), Optional(WorkbookValues{{"A", "B"}, {"1", "2"}}));
    ExcelWriteListTable(Path, {}, {{"C"}}, "");
    EXPECT_THAT(ReadWorkbookValues(Path), Optional(WorkbookValues{{"C"}}));
}

TEST_F(ExcelWriteListTableTest, ClearsAndSavesInPlaceAWorkbookThatIsOpenInOtherLetterCase)
{
    Variant application;
    EXPECT_FALSE(ExcelCreateApp(application));
    ExcelWriteListTable(Path, {{"1", "2", "3"}, {"4"}}, {{"A"}, {"B"}}, "");
    ExcelWriteListTable(Folder.Path("LIST.xlsx"), {{"5"}}, {{"C"}}, "");

    EXPECT_THAT(ReadWorkbookValues(Path), Optional(WorkbookValues{{"C"}, {"5"}}));
    EXPECT_TRUE(ExcelCreateApp(application));
    EXPECT_EQ(application.Get("Workbooks").Get("Count").AsInteger(), 1);
}

TEST_F(ExcelWriteListTableTest, ExistingOnlyMakesNoWorkbookAndOpensForReading)
{
    Variant application;
    Variant workbook;
    ExcelCreateApp(application);
    EXPECT_EQ(ExcelOpenWorkbook(application, Path, workbook, true), 0);
    EXPECT_TRUE(workbook.IsEmpty());

    ASSERT_TRUE(WriteFile(Path, "older"));
    EXPECT_EQ(ExcelOpenWorkbook(application, Path, workbook, true), 0);
    EXPECT_EQ(ExcelOpenWorkbook(application, Path, workbook, true), 1);
    EXPECT_THROW(workbook.Call("Save"), Exception);
    EXPECT_EQ(ReadFile(Path), "older");
}

} // namespace
} // namespace qx
