/*
 * Works a string grid as a user does, with keys, pastes, clicks and a dragged column edge, and
 * also through its calls for rows, records and text export. The type set on a column decides which
 * keys reach a cell and whether the cursor may leave it. The cursor starts in column 1 of row 1,
 * so what a test types first lands in column A. Refusal messages go to the scripted boxes, from
 * which the tests take them. Cell texts are GBK bytes, hence the converted literals for Chinese
 * text.
 */
#include "components/edit/Msgpool.h"
#include "components/edit/TQXStringGrid.h"
#include "platform/system/Files.h"
#include "platform/ui/desktop/Clipboard.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"
#include "support/UserInput.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;

class StringGridTest : public testing::Test {
protected:
    // One fixed row and column, and the two data columns A and B.
    StringGridTest()
    {
        Form->SetClientSize(400, 200);
        Grid->SetColCount(3);
        Grid->SetRowCount(2);
        for (const char* key : {"No", "A", "B"}) {
            TQXGridColumn* column = Grid->Columns().Add();
            column->SetCaption(key);
            column->SetTextField(key);
            column->SetWidth(80);
        }
        user::Open(*Form);
        // Grabbing makes Qt lay out and paint the grid once, so a test starts with cells that have
        // their places.
        Grid->grab();
    }

    TQXGridColumn& Column(int col) const { return *Grid->Columns().GetItem(col); }
    QPoint Cursor() const { return {Grid->Col(), Grid->Row()}; }

    // Column A from the top, each cell followed by a bar.
    std::string ColumnA() const
    {
        std::string cells;
        for (int row = 0; row < Grid->RowCount(); ++row) {
            cells += Grid->Cells(1, row) + "|";
        }
        return cells;
    }

    // Declared ahead of the form, so it is ready before any window opens and outlives the form.
    ScriptedBoxes Boxes;
    std::unique_ptr<TForm> Form = CreateForm<TForm>(nullptr);
    TQXStringGrid* Grid = Form->Add<TQXStringGrid>("Grid", Form.get(), {0, 0, 400, 150});
};

TEST_F(StringGridTest, FiltersKeysByTheColumnsType)
{
    // In the ttNumber case the minus is refused, 3 exceeds the two integer digits, the point is
    // taken and 4 finds no decimal place, which leaves "12.". In the ttCurrency case x and the
    // second point are dropped and 5 would be a third decimal, which leaves "12.34". With an
    // IntLength of 0 an integer column takes no digit.
    const struct {
        TTextType Type;
        int IntLength;
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {ttAny, 0, "a-1 ?", "a-1 ?"},
        {ttDigit, 0, "a1", "a1"},
        {ttString, 0, "a-1 ?", "a1"},
        {ttInteger, 0, "12", ""},
        {ttNumber, 2, "-123.4", "12."},
        {ttInteger, 3, "1.2345", "123"},
        {ttCurrency, 13, "1x2.3.45", "12.34"},
        {ttCltnbr, 0, "ab-123 4", "ab12 "},
        {ttDate, 0, "2024-01-3199", "20240131"},
        {ttTelephone, 0, "01-2", "012"},
        {ttPassword, 0, "a1", "1"},
        {ttEmail, 0, "a_b@c.d", "ab@c.d"},
        {ttAccountNo, 0, "a*-1", "a1"},
    };
    for (const auto& each : cases) {
        Column(1).SetTextType(each.Type);
        // Set after the type, so the case's own length counts whatever the type has set up.
        Column(1).TextFormat.IntLength = each.IntLength;
        Grid->SetCell(1, 1, {});
        user::Type(each.Typed);
        EXPECT_EQ(Grid->Cells(1, 1), each.Kept) << "type " << each.Type;
    }
}

TEST_F(StringGridTest, FiltersANumberByCaretAndSelection)
{
    Column(1).SetTextType(ttNumber);
    Column(1).TextFormat.IntLength = 3;
    Column(1).TextFormat.DecLength = 1;
    Column(1).TextFormat.CanBeNegative = true;
    user::Type("-12.3");
    user::Press(Qt::Key_Home);
    // The caret stands before the sign, where neither a digit nor a second minus is taken.
    user::Type("9-");
    user::Press(Qt::Key_Right);
    // Behind the sign 4 makes the third integer digit, giving -412.3, and 5 would be the fourth.
    user::Type("45");
    EXPECT_EQ(Grid->Cells(1, 1), "-412.3");
    // Selects the 1. Three integer digits are present, but 7 replaces one of them and is therefore
    // taken.
    user::Press(Qt::Key_Right, Qt::ShiftModifier);
    user::Type("7");
    EXPECT_EQ(Grid->Cells(1, 1), "-472.3");

    // Code may store more digits than the limit allows. The next typed digit is refused, and a
    // single Backspace empties the cell.
    Grid->SetCell(1, 1, "12345");
    user::Type("1");
    EXPECT_EQ(Grid->Cells(1, 1), "12345");
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(Grid->Cells(1, 1), "");
}

TEST_F(StringGridTest, JudgesAChineseCharacterWhole)
{
    // The second byte of 乗 is a backslash, and that of 丄 a letter.
    Column(1).SetTextType(ttString);
    Column(2).SetTextType(ttCltnbr);
    user::Commit("乗丄");
    user::Press(Qt::Key_Return);
    // Return has moved the cursor to column B. This type takes letters, so judging byte by byte
    // would let half of 丄 through.
    user::Commit("丄a");
    EXPECT_EQ(Grid->Cells(1, 1), "乗丄"_gbk);
    EXPECT_EQ(Grid->Cells(2, 1), "a");
}

TEST_F(StringGridTest, KeepsTheCursorInAWrongCell)
{
    const auto pooled = [](const char* code) { return PooledText(code, ltAnsi).toStdString(); };
    // The first message ends in the required length, 6. The others stand for three decimals, a
    // negative amount, a text that is no number and a 30th of February.
    const std::tuple<TTextType, int, const char*, std::string> cases[] = {
        {ttString, 6, "12345", pooled("VZCOM33") + "6"},
        {ttCurrency, 0, "1.234", pooled("VZCOM34")},
        {ttCurrency, 0, "-1", pooled("VZCOM34")},
        {ttCurrency, 0, "nan", pooled("VZCOM34")},
        {ttDate, 0, "20240230", "VZCOM04 " + pooled("VZCOM04")},
    };
    Grid->SetLanguage(ltAnsi);
    for (const auto& [type, shortest, text, message] : cases) {
        Column(1).SetTextType(type);
        Column(1).TextFormat.SetMinLength(shortest);
        // Selects the rejected text of the previous case, so the paste replaces it.
        user::Press(Qt::Key_A, Qt::ControlModifier);
        user::Paste(text);
        user::Press(Qt::Key_Return);
        user::Click(*Grid, Grid->CellRect(2, 1).center());
        // One message comes from Return and one from the click on the neighbouring cell; both
        // attempts leave the cursor and the text as they were.
        EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(message, message));
        EXPECT_EQ(Cursor(), QPoint(1, 1));
        EXPECT_EQ(Grid->Cells(1, 1), text);
    }
    // The column is still a date column, yet a cell of blanks counts as empty and lets the cursor
    // go.
    Grid->SetCell(1, 1, " \t");
    user::Press(Qt::Key_Right);
    EXPECT_EQ(Cursor(), QPoint(2, 1));
}

TEST_F(StringGridTest, EnterWalksTheRowAndAppendsAfterAFilledOne)
{
    // The first Return goes to column B. The second finds the row empty and returns to column A
    // without adding a row.
    user::Type("\r\r");
    EXPECT_EQ(Cursor(), QPoint(1, 1));
    user::Type("x\r\r");
    EXPECT_EQ(Cursor(), QPoint(1, 2));
    // Without row adding, the second Return stays on the last cell.
    Grid->SetAddRow(false);
    user::Type("y\r\r");
    EXPECT_EQ(Cursor(), QPoint(2, 2));

    Grid->SetAddRow(true);
    Grid->SetReadOnly(true);
    // A read-only grid adds no row even with row adding on, and neither the typed letter nor
    // Delete changes a cell.
    user::Type("\r");
    user::Press(Qt::Key_Left);
    user::Type("z");
    user::Press(Qt::Key_Delete);
    EXPECT_EQ(ColumnA(), "A|x|y|");
}

TEST_F(StringGridTest, ScrollsToTheCursorBehindTheFixedRow)
{
    Grid->SetRowCount(50);
    user::Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), QPoint(2, 49));
    EXPECT_TRUE(user::MouseTarget(*Grid)->rect().contains(Grid->CellRect(2, 49)));
    // The fixed row keeps its place at the top, while row 1 has scrolled out and has an empty
    // rectangle.
    EXPECT_EQ(Grid->CellRect(1, 0).top(), 0);
    EXPECT_TRUE(Grid->CellRect(1, 1).isEmpty());

    // The handler vetoes row 47, so the second Up stays on 48. A click on the fixed row does not
    // move the cursor either.
    Grid->OnSelectCell = [](int, int row, bool& canSelect) { canSelect = row != 47; };
    user::Press(Qt::Key_Up);
    user::Press(Qt::Key_Up);
    user::Click(*Grid, Grid->CellRect(1, 0).center());
    EXPECT_EQ(Cursor(), QPoint(2, 48));
}

TEST_F(StringGridTest, RowOperationsStayInsideTheGrid)
{
    EXPECT_EQ(Grid->AddRow(QXPropertyVector{{{"A", "1"}}, {{"A", "2"}}, {{"A", "3"}}}, 1, ""), 3);
    // Position 99 is past the end, so the record is appended. The first record had taken over the
    // blank row 1, which makes five rows in all.
    Grid->AddRow(QXProperty{{"A", "4"}}, 99, "");
    // Row 5 equals the row count and is already outside: inserting a record there is ignored, not
    // treated as appending.
    for (const int outside : {-1, 5, 6}) {
        Grid->DelRow(outside);
        Grid->InsertRow({{"A", "x"}}, outside, "");
        EXPECT_TRUE(Grid->CheckRowEmpty(outside));
    }
    Grid->DelRow(0);
    EXPECT_EQ(ColumnA(), "A|1|2|3|4|");

    // Blank rows are placed more leniently than records: 3 goes in at 3, 0 is moved below the
    // fixed row, and 8 or no number goes to the end. That gives A, blank, 1, 2, blank, 3, 4,
    // blank, blank, and DelRow(3) then removes the 2.
    Grid->InsertRow(3);
    Grid->InsertRow(0);
    Grid->InsertRow(8);
    Grid->InsertRow();
    Grid->DelRow(3);
    EXPECT_EQ(ColumnA(), "A||1||3|4|||");

    Grid->SetRowCount(3);
    Grid->DelRow();
    EXPECT_EQ(ColumnA(), "A|1|");
    // The last data row is emptied, not removed, so a row remains under the fixed one.
    Grid->DelRow();
    EXPECT_EQ(ColumnA(), "A||");
}

TEST_F(StringGridTest, ExchangesRowsWithRecords)
{
    // The grid still has three columns, so this fourth definition has no cells. Its value is
    // dropped on the way in and comes back as an empty text.
    Grid->Columns().Add()->SetTextField("Beyond");
    Grid->AddRow(QXProperty{{"No", "n"}, {"B", "b"}, {"Beyond", "x"}}, "A");
    QXPropertyVector records;
    Grid->GetRows(records, 1);
    EXPECT_EQ(records,
              (QXPropertyVector{{{"A", ""}, {"B", ""}, {"Beyond", ""}}, {{"A", ""}, {"B", "b"}, {"Beyond", ""}}}));

    Grid->SetColumns({});
    // With no column definitions left, the key list places the values. The leading blank of P is
    // kept.
    Grid->AddRowData({{"P", " p"}, {"Q", "  "}, {"R", "r"}}, 2, "P; ; Q; R");
    EXPECT_EQ(Grid->Cells(1, 2) + Grid->Cells(2, 2), " p");
}

TEST_F(StringGridTest, WritesItselfAsTabSeparatedText)
{
    const TempDir folder;
    // The empty entry between the commas is skipped and not assigned, so One lands on column A,
    // and B keeps its caption.
    Grid->SetTitle("#,,One", ",");
    Grid->SetCell(2, 1, "中"_gbk);
    ASSERT_TRUE(Grid->ToFile(folder.Path("grid.txt")));
    // The file has a tab after each cell, the last included; the clipboard text below has tabs
    // between cells alone.
    EXPECT_EQ(ReadFile(folder.Path("grid.txt")), "#\tOne\tB\t\r\n\t\t中\t\r\n"_gbk);
    EXPECT_FALSE(Grid->ToFile(folder.Path("missing/grid.txt")));
    Grid->GridCopyToClipboard();
    EXPECT_EQ(ClipboardText(), "#\tOne\tB\r\n\t\t中\r\n"_gbk);
}

TEST_F(StringGridTest, ShowsValuesByTypeOnStripedRows)
{
    const std::tuple<TTextType, const char*, const char*> cases[] = {
        {ttCurrency, "1234.5", "1,234.50"},
        {ttCurrency, "", ""},
        {ttDate, "20240131", "2024-01-31"},
        {ttTime, "235959", "23:59:59"},
        {ttDateTime, "20240131235959", "2024-01-31 23:59:59"}};
    for (const auto& [type, value, shown] : cases) {
        Column(1).SetTextType(type);
        EXPECT_EQ(Column(1).DisplayText(value), shown);
    }

    Grid->AddRow();
    Grid->SetReadOnly(true);
    const QImage picture = user::MouseTarget(*Grid)->grab().toImage();
    // Samples the corner of a cell, away from its text, to get the background.
    const auto colorOf = [&](int col, int row) { return picture.pixelColor(Grid->CellRect(col, row).topLeft()).rgb(); };
    EXPECT_EQ(colorOf(0, 1), ToQColor(clBtnFace).rgb());
    EXPECT_EQ(colorOf(1, 1), ToQColor(clHighlight).rgb());
    EXPECT_EQ(colorOf(2, 1), qRgb(0xCF, 0xE8, 0xEC));
    EXPECT_EQ(colorOf(2, 2), qRgb(0xFF, 0xFF, 0xE7));
}

TEST_F(StringGridTest, KeepsAWidthThatTheUserDragged)
{
    QWidget* cells = user::MouseTarget(*Grid);
    // QRect's right edge is the last pixel inside, so one further is the border between the
    // columns. The drag of 30 turns 80 into 110, and SetWidth must not undo it.
    const QPoint edge = Grid->CellRect(1, 0).topRight() + QPoint(1, 5);
    QTest::mousePress(cells, Qt::LeftButton, {}, edge);
    QTest::mouseMove(cells, edge + QPoint(30, 0));
    QTest::mouseRelease(cells, Qt::LeftButton, {}, edge + QPoint(30, 0));
    Grid->SetWidth();
    EXPECT_EQ(Grid->ColWidth(1), 110);
}

} // namespace
} // namespace qx
