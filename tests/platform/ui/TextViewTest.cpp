/*
 * Tests the line store first and then the view on top of it. TextLines splits added text at its
 * line ends and reports each edit through OnChange. The view shows such lines in the ANSI code
 * page, selects whole lines and gives them out as Unicode. Its fixture fills a view with 100,000
 * numbered lines and opens the form, so a test can tell from a line's text which one it got, and
 * can send keys at once.
 */
#include "platform/ui/controls/TextView.h"
#include "platform/system/Exception.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/model/Application.h"
#include "support/ScopedCodePage.h"
#include "support/UserInput.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QScrollBar>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::string> LinesOf(const TextLines& lines)
{
    std::vector<std::string> texts;
    for (int index = 0; index < lines.Count(); ++index) {
        texts.emplace_back(lines.Line(index));
    }
    return texts;
}

TEST(TextLines, BreakAtEachKindOfLineEnd)
{
    // A line end closes the line before it and opens none after it, so "a\r\n" is one line, but
    // "a\n\n" is two. CR followed by LF is a single break, while LF followed by CR is two with an
    // empty line between them. An empty text is still one empty line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"中\\\r\n表|"_gbk, {"中\\"_gbk, "表|"_gbk}}, // second bytes that are ASCII
        // breaks in the middle, at either end and across the eight bytes that are passed over at once
        {"1234567\r\n89abcdefghijklm\rnopqrstu\nvwxyz0123456789\r\n",
         {"1234567", "89abcdefghijklm", "nopqrstu", "vwxyz0123456789"}},
        {"12345678\n\r12345678\r", {"12345678", "", "12345678"}},
    };
    for (const auto& [text, expected] : cases) {
        TextLines lines;
        lines.Add(text);
        EXPECT_EQ(LinesOf(lines), expected) << text;
    }
}

TEST(TextLines, EachAddedTextStartsALineAndEditsKeepTheOthers)
{
    TextLines lines;
    int changes = 0;
    lines.OnChange = [&changes] { ++changes; };
    // Add returns the index of the first line that it made: 0 for the two lines here, so 2 for the
    // next text.
    EXPECT_EQ(lines.Add("a\r\nb"), 0);
    EXPECT_EQ(lines.Add(std::string("c")), 2);
    lines.Add("");
    EXPECT_THAT(LinesOf(lines), ElementsAre("a", "b", "c", ""));

    // The new lines go in before b, giving a, x, y, b, c and an empty one. Put then replaces a,
    // and Delete(4) removes c. Together with the three adds that makes six changes, one per call,
    // even where a call brings two lines.
    lines.Insert(1, "x\r\ny");
    lines.Put(0, "first");
    lines.Delete(4);
    EXPECT_THAT(LinesOf(lines), ElementsAre("first", "x", "y", "b", ""));
    EXPECT_EQ(lines.Item(0).Bytes(), "first");
    EXPECT_EQ(lines.LongestLine(), 0);
    EXPECT_EQ(changes, 6);

    EXPECT_THROW(lines.Line(5), Exception);
    EXPECT_THROW(lines.Insert(6, "z"), Exception);
    // An emptied list has no lines at all, unlike one that was given an empty text, and so no
    // longest line either, which -1 stands for.
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.LongestLine(), -1);
}

TEST(TextLines, FindEveryLineOfALongText)
{
    constexpr int COUNT = 300'000;
    std::string text;
    for (int line = 0; line < COUNT; ++line) {
        // The six characters add twelve bytes to one line. Line numbers differ by at most five
        // digits, so that line is the longest beyond doubt.
        text += "<row>"_gbk + std::to_string(line) + (line == 123'456 ? "长长长长长长"_gbk : "") + "</row>\r\n";
    }
    // Taken before the move. A string this long hands its buffer over when it is moved, so the
    // same address afterwards proves that the store kept the buffer.
    const char* const bytes = text.data();
    TextLines lines;
    lines.Add(std::move(text));
    ASSERT_EQ(lines.Count(), COUNT);
    EXPECT_EQ(lines.Line(0).data(), bytes); // moved in, not copied
    for (const int line : {0, 1, 123'456, COUNT / 2, COUNT - 1}) {
        EXPECT_EQ(lines.Line(line),
                  "<row>" + std::to_string(line) + (line == 123'456 ? "长长长长长长"_gbk : "") + "</row>");
    }
    EXPECT_EQ(lines.LongestLine(), 123'456);
}

class TextView : public testing::Test {
protected:
    TextView()
    {
        std::string text;
        for (int line = 0; line < LINE_COUNT; ++line) {
            text += "第"_gbk + std::to_string(line) + "行\tline "_gbk + std::to_string(line) + "\r\n";
        }
        // The members are already built when this body runs, although they are declared further
        // down. The lines are added before the form opens, and the focus is set last, so that the
        // keys of the tests go to the view and not to the button.
        View->Lines().Add(std::move(text));
        user::Open(*Form);
        View->SetFocus();
    }

    static QString LineText(int line) { return QString("第%1行\tline %1").arg(line); }

    QWidget& Area() const { return *static_cast<QAbstractScrollArea*>(View->Widget())->viewport(); }
    QPoint PointOnRow(int row) const { return {40, row * RowHeight() + RowHeight() / 2}; }
    // An estimate by whole division from the number of visible lines. The tests use it for the top
    // rows, 0 to 5, where a small error still leaves the point within the row.
    int RowHeight() const { return Area().height() / View->VisibleLineCount(); }

    static constexpr int LINE_COUNT = 100'000;
    std::unique_ptr<TForm> Form = CreateForm<TForm>(&Application());
    TCustomTextView* View = Form->Add<TCustomTextView>("View", Form.get(), {10, 10, 400, 300});
    TButton* Next = Form->Add<TButton>("Next", Form.get(), {10, 320, 80, 24});
};

TEST_F(TextView, GoesToEitherEndAndScrollsByPagesLinesAndTheWheel)
{
    const int visible = View->VisibleLineCount();
    ASSERT_GT(visible, 5);
    EXPECT_EQ(View->TopLine(), 0);

    user::Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(View->CaretLine(), LINE_COUNT - 1);
    // The last line stands at the bottom of the view, so the top one is the line count less the
    // visible lines.
    EXPECT_EQ(View->TopLine(), LINE_COUNT - visible);

    user::Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(View->TopLine(), 0);
    user::Press(Qt::Key_PageDown);
    user::Press(Qt::Key_PageDown);
    EXPECT_EQ(View->TopLine(), 2 * visible);
    EXPECT_EQ(View->CaretLine(), 2 * visible);
    user::Press(Qt::Key_PageUp);
    EXPECT_EQ(View->TopLine(), visible);
    user::Press(Qt::Key_Up);
    EXPECT_EQ(View->CaretLine(), visible - 1);
    EXPECT_EQ(View->TopLine(), visible - 1); // the view follows the caret

    // An angle of -120 is one notch towards the user, which scrolls down by the number of lines
    // set for the system.
    QWheelEvent wheel(QPointF(20, 20), Area().mapToGlobal(QPointF(20, 20)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Area(), &wheel);
    EXPECT_EQ(View->TopLine(), visible - 1 + QApplication::wheelScrollLines());
    EXPECT_THAT(View->SelFirst(), -1);
}

TEST_F(TextView, SelectsWholeLinesByKeysAndCopiesThemInUnicode)
{
    user::Press(Qt::Key_End, Qt::ControlModifier);
    user::Press(Qt::Key_Up, Qt::ShiftModifier);
    user::Press(Qt::Key_Up, Qt::ShiftModifier);
    user::Press(Qt::Key_C, Qt::ControlModifier);
    // The caret starts on the last line and is extended twice, which makes three lines. They come
    // in the order of the text, though they were selected upwards, and without a line end after
    // the last.
    EXPECT_EQ(QApplication::clipboard()->text(),
              LineText(LINE_COUNT - 3) + '\n' + LineText(LINE_COUNT - 2) + '\n' + LineText(LINE_COUNT - 1));

    user::Press(Qt::Key_Down);
    EXPECT_EQ(View->SelFirst(), -1);
    user::Press(Qt::Key_A, Qt::ControlModifier);
    user::Press(Qt::Key_Insert, Qt::ControlModifier);
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    // The count comes out exact only because no line end follows the last line; one more would
    // make split return another, empty piece.
    ASSERT_EQ(copied.size(), LINE_COUNT);
    EXPECT_EQ(copied.front(), LineText(0));
    EXPECT_EQ(copied.back(), LineText(LINE_COUNT - 1));
}

TEST_F(TextView, SelectsTheLinesThatTheMouseIsDraggedOver)
{
    QTest::mousePress(&Area(), Qt::LeftButton, {}, PointOnRow(3));
    QTest::mouseMove(&Area(), PointOnRow(1));
    QTest::mouseRelease(&Area(), Qt::LeftButton, {}, PointOnRow(1));
    EXPECT_EQ(View->SelText(), LineText(1) + '\n' + LineText(2) + '\n' + LineText(3));

    QTest::mouseClick(&Area(), Qt::LeftButton, Qt::ShiftModifier, PointOnRow(5));
    EXPECT_EQ(View->SelFirst(), 3);
    EXPECT_EQ(View->SelLast(), 5);

    // Below the view the selection goes on, and the view with it.
    QTest::mousePress(&Area(), Qt::LeftButton, {}, PointOnRow(0));
    QTest::mouseMove(&Area(), {40, Area().height() + 10});
    // The drag's timer scrolls on; a busy machine may take long for its first tick.
    constexpr int PATIENCE_MS = 30'000;
    // The mouse rests below the view, so the lines past the first page can come only from the
    // timer. It ticks only while events are processed, which this wait does.
    ASSERT_TRUE(QTest::qWaitFor([this] { return View->SelLast() > View->VisibleLineCount(); }, PATIENCE_MS));
    QTest::mouseRelease(&Area(), Qt::LeftButton, {}, {40, Area().height() + 10});
    EXPECT_EQ(View->SelFirst(), 0);
    EXPECT_GT(View->SelLast(), View->VisibleLineCount());
    EXPECT_EQ(View->TopLine() + View->VisibleLineCount() - 1, View->SelLast());
}

TEST_F(TextView, ShowsALineWiderThanTheViewByItsHorizontalBar)
{
    QScrollBar& across = *static_cast<QAbstractScrollArea*>(View->Widget())->horizontalScrollBar();
    EXPECT_EQ(across.maximum(), 0);
    // The wide line is far from the lines on screen, so the range of the bar must come from the
    // longest line of the whole text and not from the visible ones.
    View->Lines().Put(LINE_COUNT / 2, std::string(300, 'w'));
    EXPECT_GT(across.maximum(), 0);
    user::Press(Qt::Key_End);
    EXPECT_EQ(across.value(), across.maximum());
    user::Press(Qt::Key_Home);
    EXPECT_EQ(across.value(), 0);
}

TEST_F(TextView, KeepsTabOnlyWhenItWantsTabs)
{
    View->WantTabs = true;
    user::Press(Qt::Key_Tab);
    EXPECT_TRUE(View->Focused());
    View->WantTabs = false;
    user::Press(Qt::Key_Tab);
    EXPECT_TRUE(Next->Focused());
}

TEST_F(TextView, ReadsItsTextWithCrLfAndTakesAnotherWhole)
{
    View->SetText("a\nb\r\n");
    // Line ends of either kind are given back as CR LF, one after each line. The selected text
    // below differs: it has a bare LF between the lines and none at the end.
    EXPECT_EQ(View->Text(), "a\r\nb\r\n");
    View->SetText("");
    EXPECT_EQ(View->Lines().Count(), 0);
    EXPECT_EQ(View->Text(), "");

    View->Lines().Add("a");
    View->Lines().Add("b");
    View->SelectAll();
    EXPECT_EQ(View->SelText(), "a\nb");
}

TEST(TextViewCodePages, CopiesTheCharactersOfEither)
{
    for (const auto& [codePage, bytes] :
         {std::pair{CODE_PAGE_GBK, "报文\r\n第二行"_gbk}, std::pair{CODE_PAGE_BIG5, "報文\r\n第二行"_big5}}) {
        // Has to be set before the form is created and the bytes are added, since the view reads
        // them in the current code page. It is declared first and so outlives the form in each
        // round.
        const ScopedCodePage page(codePage);
        const auto form = CreateForm<TForm>(&Application());
        auto* view = form->Add<TCustomTextView>("View", form.get(), {0, 0, 300, 200});
        view->Lines().Add(bytes);
        view->SelectAll();
        // The second lines hold the same characters in different bytes, so they match only if the
        // right code page was used for each.
        EXPECT_EQ(view->SelText(), codePage == CODE_PAGE_GBK ? u"报文\n第二行" : u"報文\n第二行");
    }
}

} // namespace
} // namespace qx
