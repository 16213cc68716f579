/*
 * Drives a list by shortcut keys, its context menu and direct calls, and compares what comes out
 * as clipboard text, text files, workbooks, print preview and log lines. The fixture gives each
 * test the same two rows and one column of zero width, which separates outputs that follow the
 * visible columns from those that take hidden ones too. Saves need the scripted dialog answer in
 * place before the key is pressed.
 */
#include "components/list/ListFixture.h"
#include "components/list/TQXListView.h"
#include "platform/system/Files.h"
#include "platform/ui/desktop/Clipboard.h"
#include "support/WorkbookReader.h"
#include "support/host/StandInHost.h"
#include "types/TException.h"

namespace qx {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ListOutput : protected StandInHost, public ListFixture<TQXListView> {
protected:
    ListOutput()
    {
        View->SetCheckboxes(true);
        AddColumns({0, 0, 2, 5, 6});
        View->Columns()[1]->SetWidth(0);
        AddRows({{"a,1", "hidden", "1234.5", "0.0525", "1234"}});
        // Added through Items(), this row has one cell and no stored record, so outputs must cope
        // with both.
        View->Items().Add()->SetCaption("short");
    }

    // Returns the path even when nothing was written, so a caller can check that the file is
    // absent. Filter 0 gives text, 1 an xls and 2 an xlsx workbook.
    std::string SaveAs(std::string_view name, std::size_t filter, Qt::Key key = Qt::Key_S)
    {
        Dialogs.Files = FileChoice{{Home.Path(name)}, filter};
        user::Press(key, Qt::ControlModifier);
        return Home.Path(name);
    }

    std::string Print(Qt::Key key)
    {
        user::Press(key, Qt::ControlModifier);
        std::string text;
        // Joined with bars so that one substring can check neighbouring cells and their order.
        for (const std::string& line : TakePrintPreview()) {
            text += line + "|";
        }
        user::Open(*Form);
        return text;
    }

    ScriptedFileDialogs Dialogs;
};

TEST_F(ListOutput, CopiesVisibleColumnsAsPlainValues)
{
    SetClipboardText("untouched");
    user::Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "untouched");

    // Copied values lose their display format: 1,234.50 becomes 1234.50 and 5.25% becomes 0.0525.
    // The short row gets no trailing tabs.
    user::Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "a,1\t1234.50\t0.0525\t1234\r\nshort\r\n");
    ClickRow(1);
    ASSERT_TRUE(user::Choose(*user::OpenContextMenu(*View), "Ctrl-X"));
    EXPECT_EQ(ClipboardText(), "short\r\n");
}

TEST_F(ListOutput, SavesCommaSeparatedTextWithSingleLineBreaks)
{
    // One break is CR LF and the other a bare LF; both must reach the file as CR LF, inside a
    // quoted field with its quotes doubled.
    View->Items()[1]->SetCaption("two\r\nlines\n\"q\"");
    EXPECT_EQ(ReadFile(SaveAs("all.txt", 0)),
              "A,C,D,E\r\n\"a,1\",1234.50,0.0525,1234\r\n\"two\r\nlines\r\n\"\"q\"\"\"\r\n");
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre("保存成功!"));

    // With no row checked, Ctrl+D must not even create the file.
    EXPECT_FALSE(FileExists(SaveAs("checked.txt", 0, Qt::Key_D)));
    View->CheckItem(0, true, true);
    EXPECT_EQ(ReadFile(SaveAs("checked.txt", 0, Qt::Key_D)), "A,C,D,E\r\n\"a,1\",1234.50,0.0525,1234\r\n");
}

TEST_F(ListOutput, SavesAWorkbookWhateverTheCellsHold)
{
    View->Clear();
    // Short rows leave cells without a value: in the workbook the columns tagged 2 and 6 then read
    // 0, the one tagged 5 stays empty.
    AddRows({{"a||b", "", "1234.5", "0.0525", "1234"}, {"廣東"_gbk, "", "1"}, {"two\nlines"}});

    const auto cells = ReadWorkbook(SaveAs("list.xls", 1));
    ASSERT_TRUE(cells);
    // Row 0 holds the captions and B is left out, so index 1 is C and index 3 is E.
    EXPECT_EQ((*cells)[1][1].Kind, "number");
    EXPECT_EQ((*cells)[1][3].Kind, "text");
    EXPECT_THAT(*ReadWorkbookValues(SaveAs("list.xlsx", 2)),
                ElementsAre(ElementsAre("A", "C", "D", "E"), ElementsAre("a||b", "1234.5", "0.0525", "1234"),
                            ElementsAre("廣東", "1", "", "0"), ElementsAre("two\nlines", "0", "", "0")));
}

TEST_F(ListOutput, AFailedSaveIsReportedAndACancelledOneIsNot)
{
    // No file choice has been scripted yet, which acts as a cancelled dialog.
    user::Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(Boxes.TakeTexts(), IsEmpty());

    SaveAs("missing\\list.txt", 0);
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(StartsWith("保存失败!")));
    SaveAs("missing\\list.xlsx", 2);
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(_, StartsWith("保存失败!")));
}

TEST_F(ListOutput, WhatADrawHandlerThrowsGoesToTheLogAndShowsNoBox)
{
    View->OnCustomDrawItemEx = [](const TListItem* item, TCustomDrawState, bool&) {
        if (item->Index() == 0) {
            throw TException("Row 0 cannot be drawn");
        }
    };
    for (int repaint = 0; repaint < 2; ++repaint) {
        std::ignore = user::MouseTarget(*View)->grab();
    }
    EXPECT_THAT(Boxes.Shown, IsEmpty());
    EXPECT_THAT(LogLines(), Contains("ERROR Row 0 cannot be drawn"));
}

TEST_F(ListOutput, WritesShownCellsAndStoredValuesWithTabs)
{
    View->ToFile(Home.Path("cells.txt"));
    // Values come from the records by key, so an unknown key gives an empty field, as does each
    // key of the row without a record. The head text goes before the first row with no line break.
    View->DataVectorToFile(Home.Path("records.txt"), "C; missing; B", TQXItemState::All, "head:");

    EXPECT_EQ(ReadFile(Home.Path("cells.txt")), "a,1\thidden\t1,234.50\t5.25%\t1,234\r\nshort\r\n");
    EXPECT_EQ(ReadFile(Home.Path("records.txt")), "head:1234.5\t\thidden\r\n\t\t\r\n");
}

TEST_F(ListOutput, PrintsCellsAsShownInColumnOrderWithTheSumsOnRequest)
{
    // Twelve columns take the indices to 11, where an order by text would put 10 before 2.
    AddColumns({0, 0, 0, 0, 0, 0, 0});
    View->SetSumIsShowAll(true);
    View->SetSumColIndexs("2");
    View->ShowSumInfo(); // a bar switched on under rows waits for their next change
    EXPECT_EQ(Print(Qt::Key_O), "");

    const std::string all = Print(Qt::Key_P);
    EXPECT_THAT(all, HasSubstr("A|C|D|E|F|G|H|I|J|K|L|a,1|1,234.50|5.25%|1,234|"));
    EXPECT_THAT(all, Not(HasSubstr("共 2 笔")));
    View->SetPrintSumInf(true);
    EXPECT_THAT(Print(Qt::Key_P), HasSubstr("共 2 笔   C: (2 / 1,234.50)"));
    // Adds 1 to the 1,234.50 already summed, hence 1,235.50 over 3 rows.
    View->Add(QXStringVector{"", "", "1"}, Keys);
    View->ToPrint(TQXItemState::All);
    EXPECT_THAT(TakePrintPreview(), testing::Contains("共 3 笔   C: (3 / 1,235.50)"));
    user::Open(*Form);
    View->CheckItem(1, true, true);
    EXPECT_THAT(Print(Qt::Key_O), testing::AllOf(HasSubstr("L|short|"), Not(HasSubstr("笔"))));
}

} // namespace
} // namespace qx
