/*
 * Exercises the window that lists the stored files, from its filters to the viewer for a single
 * file. The window queries once on opening, so every test stores its files or orders a failure
 * first and then waits in Queried before it touches the list. Later queries need the same wait
 * after the click, as the rows arrive from a task. The bank's journal tells what a filter sent,
 * and the boxes tell what the clerk was told.
 */
#include "report/manual/ManualWindows.h"

#include <QApplication>
#include <QClipboard>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char FILES[] = "lvResult";

// The query runs as a task, and the window is ready again when its button is.
const TForm& Queried(const TForm& form)
{
    WaitUntil([&] { return Find<TControl>(form, "btnQuery").Enabled(); });
    return form;
}

// The files differ in date and file type but share the upload flag, so a filter on the flag alone
// would not tell them apart.
void StoreTwoFiles(ManualWindows& rig)
{
    rig.Data.StoreFile(
        {{"UNQKEY", "a"}, {"DTATYP", "0001"}, {"DTADAT", "2024-05-05"}, {"FILTYP", "01"}, {"UPLFLG", "02"}});
    rig.Data.StoreFile(
        {{"UNQKEY", "b"}, {"DTATYP", "0003"}, {"DTADAT", "2024-05-06"}, {"FILTYP", "02"}, {"UPLFLG", "02"}});
}

TEST(TJRXFileManageFrm, ListsEveryFileAtFirstAndThenByTheFilters)
{
    ManualWindows rig;
    StoreTwoFiles(rig);
    const TForm& form = Queried(rig.Windows.Open(PluginWindow::Files));
    EXPECT_THAT(ColumnOf(form, FILES, 6), testing::UnorderedElementsAre("XML文件", "EXCEL文件"));

    // Six digits are not a full date. The query is refused with a box, and the rows already listed
    // stay.
    user::Fill(form, "edDataDate", "202405");
    user::Click(form, "btnQuery");
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("日期格式错误")));
    EXPECT_THAT(CellsOf(form, FILES), SizeIs(2));

    user::Fill(form, "edDataDate", "20240506");
    user::Choose(form, "edFileType", "EXCEL文件");
    user::Choose(form, "cbUpType", "已上报");
    EXPECT_EQ(TextOf(form, "cbUpType"), "已上报");
    // The first Queried makes sure that the button can be clicked, the second waits for the rows
    // of this query.
    user::Click(Queried(form), "btnQuery");
    Queried(form);
    // Checks the request itself, since the list would look the same without the flag. The date
    // gains its hyphens, and both chosen texts become the code 02.
    EXPECT_TRUE(rig.Sent("JRFILQRY", "JRFILQRYX")
                    .at(0)
                    .Matches({{"DTADAT", "2024-05-06"}, {"FILTYP", "02"}, {"UPLFLG", "02"}}));
    EXPECT_THAT(ColumnOf(form, FILES, 0), ElementsAre("b"));
}

TEST(TJRXFileManageFrm, OpensEmptyAfterAFailedQueryAndViewsOnlyOneCheckedFile)
{
    ManualWindows rig;
    StoreTwoFiles(rig);
    // Has to be set before the window opens, because its first query is the one to fail. The next
    // click on btnQuery succeeds.
    rig.Bank().Fail({"JRFILQRY"});
    const TForm& form = Queried(rig.Windows.Open(PluginWindow::Files));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004"), "查询失败"));
    EXPECT_THAT(CellsOf(form, FILES), IsEmpty());

    user::Click(form, "btnQuery");
    // Selecting a row does not check it, so the click on Button1 opens no viewer.
    user::ClickRow(Queried(form), FILES, 0);
    user::Click(form, "Button1");
    user::ClickCheckBox(form, FILES, 0);
    // The file was stored without content, which the memo shows as a single line break.
    ClickAndWork(form, "Button1", [](TForm& viewer) { EXPECT_EQ(TextOf(viewer, "Memo1"), "\r\n"); });
    user::ClickCheckBox(form, FILES, 1);
    user::Click(form, "Button1");
    // Covers both clicks that opened no viewer, the one with no row checked and the one with two;
    // together they leave one box.
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("只能选择一条记录"));
}

// After a busy week every file with its package may not fit into memory; the clerk is told how to go on.
TEST(TJRXFileManageFrm, TellsTheClerkToNarrowAQueryWhoseFilesDoNotFitIntoMemory)
{
    ManualWindows rig;
    StoreTwoFiles(rig);
    const TForm& form = Queried(rig.Windows.Open(PluginWindow::Files));
    // Replaces the bank's answer after the first query has filled the list, so the empty list at
    // the end shows that a failed query removes the old rows.
    rig.Bank().SetFunction("JRFILQRY", [](const standin::Call&) -> QXIniPlus { throw std::bad_alloc(); });
    user::Click(form, "btnQuery");
    Queried(form);
    EXPECT_THAT(rig.Boxes.TakeTexts(),
                ElementsAre(HasSubstr("请选择数据所属日期等条件，缩小范围后再查询"), "查询失败"));
    EXPECT_THAT(CellsOf(form, FILES), IsEmpty());
}

// The stand-in's user has Up and Down move the focus, which the viewer leaves to its text.
TEST(TJRXFileManageFrm, ViewsALongPackageToItsEndAndCopiesLinesFromIt)
{
    ManualWindows rig;
    std::string package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Package>\r\n";
    // Four lines for each record, numbered from 0, so the last amount is 4999 and the text has
    // 20003 lines.
    for (int record = 0; record < 5000; ++record) {
        package += "<Record>\r\n<comName>示例集团有限公司</comName>\r\n<amountMoney>"_gbk + std::to_string(record) +
                   "</amountMoney>\r\n</Record>\r\n";
    }
    package += "</Package>";
    rig.Data.StoreFile({{"UNQKEY", "a"},
                        {"DTATYP", "0001"},
                        {"DTADAT", "2024-05-06"},
                        {"FILTYP", "01"},
                        {"UPLFLG", "02"},
                        {"FILCOT", package}});
    const TForm& form = Queried(rig.Windows.Open(PluginWindow::Files));
    user::ClickCheckBox(form, FILES, 0);
    ClickAndWork(form, "Button1", [](TForm& viewer) {
        // The text ends without a line break, so this reaches </Package> itself, and two steps up
        // extend the selection to the last amount.
        user::Press(Qt::Key_End, Qt::ControlModifier);
        user::Press(Qt::Key_Up, Qt::ShiftModifier);
        user::Press(Qt::Key_Up, Qt::ShiftModifier);
        user::Press(Qt::Key_C, Qt::ControlModifier);
        // Whole lines are copied, wherever the cursor stood in them. They are joined by a plain
        // \n, although the package has \r\n, and none follows the last.
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  "<amountMoney>4999</amountMoney>\n</Record>\n</Package>");
        // Without Shift this drops the selection. Two steps down from the first line lead to the
        // first <Record>, and the step with Shift adds the name below it.
        user::Press(Qt::Key_Home, Qt::ControlModifier);
        user::Press(Qt::Key_Down);
        user::Press(Qt::Key_Down);
        user::Press(Qt::Key_Down, Qt::ShiftModifier);
        user::Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "<Record>\n<comName>示例集团有限公司</comName>");
        user::Click(viewer, "btnExit");
    });
}

} // namespace
} // namespace qx
