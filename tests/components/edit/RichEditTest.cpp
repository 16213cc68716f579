/*
 * Feeds markup strings to a rich edit control and checks the text, character style and paragraph
 * alignment that come out. Each test starts with a fresh form, an empty edit and a record whose
 * fields the markup can refer to. Add appends at the end of what is there, so the tests that run a
 * table of cases clear the control before each one. The last test goes the other way and enters
 * markup by keyboard and clipboard, where it has to stay plain text.
 */
#include "components/edit/TQXRichEdit.h"
#include "platform/system/Exception.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

class RichEditTest : public testing::Test {
protected:
    // Moves the control's selection to the one character at the position and leaves it there,
    // which later reads of the paragraph alignment build on.
    TTextAttributes AttributesAt(int position) const
    {
        Edit->SetSelection(position, 1);
        return Edit->SelAttributes();
    }

    std::unique_ptr<TForm> Form = CreateForm<TForm>(nullptr);
    TQXRichEdit* Edit = Form->Add<TQXRichEdit>("Edit", Form.get(), {0, 0, 300, 200});
    QXProperty Record{{"K", "value"}, {"Blank", ""}};
};

TEST_F(RichEditTest, InsertsTheTextOfTheMarkup)
{
    const std::string longLabel(300, 'x');
    const std::tuple<std::string, std::string, int> cases[] = {
        {"a &amp; b>", "a &amp; b>", 10},
        {"a<<b<<", "a<b<<", 5},
        {"a<BR/>b", "a\r\nb", 4},
        {"<@K><@yes|K><@no|Blank><@no|Missing>", "Kyes", 4},
        {"<@" + longLabel + "|K>", longLabel, 300},
        {"<@亅|K>"_gbk, "亅"_gbk, 2}, // its second byte is a bar
        {"<Z3>a<Z2>b", "   ab", 2},
        {"中<Z4>a<BR/><Z1>b"_gbk, "中  a\r\n b"_gbk, 6},
        {"<C\"b x\">a", "a", 1},
    };
    // The cases run on a read-only control, which shows that Add and Clear still work from code.
    Edit->SetReadOnly(true);
    // The count is in bytes and leaves out the padding of Z tags. For 中<Z4>a<BR/><Z1>b it is 2 for
    // 中, 1 for a, 2 for the break and 1 for b, so 6. Z pads up to a column: 中 fills two, so Z4
    // adds two blanks, while in <Z3>a<Z2>b column 2 is already passed and nothing is added.
    for (const auto& [markup, text, count] : cases) {
        Edit->Clear();
        EXPECT_EQ(Edit->Add(markup, Record), count) << markup;
        EXPECT_EQ(Edit->Text(), text);
    }
    // Looking up the absent field has added it, so Add may change the record it is given.
    EXPECT_TRUE(Record.HasKey("Missing"));
}

TEST_F(RichEditTest, EachTagSetsTheWholeStyleAndKeepsTheSize)
{
    Edit->Add("<BUF14T>a<BR/>b<IS>c</>d<BR/><R>e", Record);
    // A break takes one position here: a is 0, the break 1, b 2, c 3, d 4 and e 6.
    EXPECT_EQ(AttributesAt(0), (TTextAttributes{.Size = 14, .Bold = true, .Underline = true}));
    EXPECT_EQ(AttributesAt(2), AttributesAt(0));
    EXPECT_EQ(AttributesAt(3), (TTextAttributes{.Size = 14, .Italic = true, .StrikeOut = true}));
    EXPECT_EQ(AttributesAt(4), TTextAttributes{});
    // The selection is still on d in the second paragraph, so the centring has crossed the break
    // and outlived the closing tag.
    EXPECT_EQ(Edit->ParagraphAlignment(), taCenter);
    Edit->SetSelection(6, 0);
    EXPECT_EQ(Edit->ParagraphAlignment(), taRightJustify);
}

TEST_F(RichEditTest, StopsAtAMalformedTag)
{
    // An unclosed tag runs to the end of the markup, which is why "after" turns up in the last two
    // messages. The text ahead of the bad tag has already been inserted and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"<>", ""},     {"<Z>", ""},     {"<F-1>", ""},     {"<Z99999999999>", ""}, {"<Cx>", ""},
        {"<C\"x>", ""}, {"<Bi>", ":Bi"}, {"<B", ":Bafter"}, {"<@K", ":@Kafter"}};
    for (const auto& [tag, message] : cases) {
        Edit->Clear();
        try {
            Edit->Add(std::string("before") + tag + "after", Record);
            ADD_FAILURE() << tag;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, message) << tag;
        }
        EXPECT_EQ(Edit->Text(), "before") << tag;
    }
}

TEST_F(RichEditTest, WhatTheUserEntersIsNoMarkup)
{
    user::Open(*Form);
    Edit->Add("<B>a", Record);
    user::Type("<I>\r");
    user::Paste("<b>x</b>");
    EXPECT_EQ(Edit->Lines()[0], "a<I>");
    EXPECT_EQ(Edit->Lines()[1], "<b>x</b>");
    // Position 6 is the b of the pasted text, after a<I> at 0 to 3, the break at 4 and the bracket
    // at 5. Entered text takes on the bold that precedes it.
    EXPECT_EQ(AttributesAt(6), TTextAttributes{.Bold = true});
}

} // namespace
} // namespace qx
