/*
 * Checks edits, memos and money edits whose text type governs three moments: each typed key is
 * filtered, a paste is judged as one piece, and leaving the field validates or tidies the value.
 * The fixture places a field of the wanted type and gives it the focus, after which the tests act
 * through the keyboard, the clipboard and the mouse. The money edit adds a label that spells its
 * amount in words and follows the text, language and currency.
 */
#include "FieldTest.h"
#include "components/edit/TQXEdit.h"
#include "components/edit/TQXMemo.h"
#include "components/edit/TQXMoneyEdit.h"
#include "support/ScopedCodePage.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class TypedEdit : public FieldTest {
protected:
    struct Case {
        TTextType Type;
        const char* Input;
        const char* Shown;
    };

    // An empty field of the type with the focus; number types without a preset take three integer digits.
    template <typename Field = TQXEdit>
    Field* EnterField(TTextType type)
    {
        auto* field = Place<Field>();
        // Set before the type, so a type with limits of its own replaces it: ttCurrency, for
        // example, takes 13 integer digits, not three.
        field->TextFormat()->IntLength = 3;
        field->SetTextType(type);
        Enter(field);
        return field;
    }

    // Reads what the control displays, which for an amount includes the grouping that its Text
    // property leaves out.
    static std::string Shown(const TControl* field) { return field->ControlText().Unicode().toStdString(); }
};

TEST_F(TypedEdit, EditAndMemoFilterTypedKeysByType)
{
    // In the currency case the 14th digit, the comma and the second point are dropped, as is the
    // third decimal 7, which gives 1234567890123.56. The integer case 20.00 keeps its point but no
    // decimals. ttString admits nothing until a kind of character is allowed.
    const std::vector<Case> cases = {
        {ttAny, "a 1;", "a 1;"},
        {ttString, "a1", ""},
        {ttDigit, "1a-2.3", "123"},
        {ttInteger, "-12345", "123"},
        {ttInteger, "20.00", "20."},
        {ttCurrency, "12345678901234,.5.67", "1234567890123.56"},
        {ttInterestRate, "12345.12345678", "1234.1234567"},
        {ttAccountNo, "a1*-_ ", "a1*-"},
        {ttDate, "2024-01-311", "20240131"},
        {ttTime, "23:59:591", "235959"},
        {ttMobilePhone, "+1234567890123456", "123456789012345"},
        {ttEmail, "a b_1@x.cn!", "ab_1@x.cn"},
        {ttSwift, "A/1 (b)#", "A/1 (b)"},
        {ttCltnbr, "a-1b2c", "a1b2"},
        {ttBankName, "a#1", "a#1"},
    };
    for (const auto& [type, input, shown] : cases) {
        auto* edit = EnterField(type);
        user::Type(input);
        EXPECT_EQ(Shown(edit), shown) << input;
        // Emptied before the next field asks for the focus, as a wrong value would hold it here.
        edit->Clear();
        const auto* memo = EnterField<TQXMemo>(type);
        user::Type(input);
        EXPECT_EQ(Shown(memo), shown) << input;
    }
}

TEST_F(TypedEdit, APasteIsTakenOrDroppedWhole)
{
    // One bad character drops the whole paste, so "12a" leaves nothing where typing would leave
    // 12. An integer that ends in a point can be typed but not pasted. Excess length is different:
    // the seventh digit of a time is cut off and the rest stays.
    const std::vector<Case> cases = {
        {ttInteger, "12", "12"},   {ttInteger, "12a", ""},
        {ttInteger, "1.", ""},     {ttCurrency, "1.5", "1.5"},
        {ttCurrency, "1,000", ""}, {ttEmail, "张@a.cn", "张@a.cn"},
        {ttAccountNo, "张", ""},   {ttBankName, "某某银行", "某某银行"},
        {ttBankName, "某某", ""},  {ttSwift, "A/1", "A/1"},
        {ttSwift, "A#", ""},       {ttTime, "2359591", "235959"},
    };
    for (const auto& [type, input, shown] : cases) {
        auto* edit = EnterField(type);
        user::Paste(input);
        EXPECT_EQ(Shown(edit), shown) << input;
        edit->Clear();
    }
}

TEST_F(TypedEdit, TheContextMenuPastesThroughTheFilter)
{
    const auto* memo = EnterField<TQXMemo>(ttDigit);
    // The rejected "1a" leaves the memo empty, so the 23 at the end comes from the second paste
    // alone.
    for (const char* text : {"1a", "23"}) {
        QApplication::clipboard()->setText(text);
        ASSERT_TRUE(user::Choose(*user::OpenContextMenu(*memo), "Paste"));
    }
    EXPECT_EQ(Shown(memo), "23");
}

// The second bytes of these characters are "F" and a backslash.
TEST_F(TypedEdit, AChineseCharacterIsJudgedWhole)
{
    auto* edit = EnterField(ttString);
    edit->TextFormat()->ContainsLetter = true;
    user::Commit("镕a");
    EXPECT_EQ(Shown(edit), "a");

    // The rules may change while the field is in use. They apply to the next input, and the a
    // already there stays.
    edit->TextFormat()->ContainsLetter = false;
    edit->TextFormat()->ContainsChinese = true;
    user::Commit("镕b");
    user::Paste("誠");
    EXPECT_EQ(Shown(edit), "a镕誠");

    const auto* address = EnterField(ttEmail);
    // An address refuses the character when it is typed, although a pasted address may contain
    // one.
    user::Commit("镕");
    EXPECT_EQ(Shown(address), "");
}

TEST_F(TypedEdit, ANumberGoesByCaretSelectionAndSign)
{
    auto* edit = EnterField(ttNumber);
    edit->TextFormat()->DecLength = 1;
    edit->TextFormat()->CanBeNegative = true;
    // The second minus and the second decimal are refused, which leaves -12.3. From the front, 9
    // would come before the sign and another minus would double it.
    user::Type("-12-.34");
    user::Press(Qt::Key_Home);
    user::Type("9-");
    EXPECT_EQ(Shown(edit), "-12.3");

    edit->SetSelection(3, 0);
    // The caret is behind the 2: 5 fills the third integer digit and 6 is refused.
    user::Type("56");
    EXPECT_EQ(Shown(edit), "-125.3");
    // Replacing the selected 1 keeps three integer digits, so 7 is taken.
    edit->SetSelection(1, 1);
    user::Type("7");
    EXPECT_EQ(Shown(edit), "-725.3");
}

TEST_F(TypedEdit, LeavingTidiesAmountsAndIntegers)
{
    // An amount gets grouping and two decimals. An integer loses leading zeros but keeps one
    // before the end or the point. ttDigit is treated as text and keeps its zeros.
    const std::vector<Case> cases = {{ttCurrency, "", ""},     {ttCurrency, "1234.5", "1,234.50"},
                                     {ttInteger, "007", "7"},  {ttInteger, "00", "0"},
                                     {ttInteger, "00.", "0."}, {ttDigit, "007", "007"}};
    for (const auto& [type, input, shown] : cases) {
        const auto* edit = EnterField(type);
        user::Type(input);
        Leave();
        EXPECT_EQ(Shown(edit), shown) << input;
    }
}

TEST_F(TypedEdit, AnAmountIsReadAndEditedWithoutItsGrouping)
{
    auto* edit = EnterField(ttCurrency);
    user::Type("1234.5");
    Leave();
    EXPECT_EQ(GetProp<std::string>(*edit, "Text"), "1234.50");
    // Tab brings the focus back to the field, which shows the amount without grouping and selects
    // all seven characters.
    user::Press(Qt::Key_Tab);
    EXPECT_EQ(Shown(edit), "1234.50");
    EXPECT_EQ(edit->SelLength(), 7);
}

TEST_F(TypedEdit, AWrongValueKeepsTheFocusAndCancelsTheClick)
{
    auto* edit = EnterField(ttDate);
    std::string events;
    edit->OnExit = [&] { events += "exit "; };
    Button->OnClick = [&] { events += "click"; };
    // Validation still takes place with this switched off: month 13 brings up the message below.
    edit->SetCheckWhenExit(false);
    user::Type("20241301");
    Leave();
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(StartsWith("VZCOM04 日期")));
    edit->SetLanguage(ltAnsi);
    user::Press(Qt::Key_Tab);
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(StartsWith("VZCOM04 Date")));
    EXPECT_TRUE(edit->Focused());
    // Neither handler has run: the refused exit also swallowed the button's click. Once the date
    // is valid, the exit event comes before the click.
    EXPECT_EQ(events, "");

    edit->SetText("20241201");
    Leave();
    EXPECT_EQ(events, "exit click");
}

TEST_F(TypedEdit, APresetChangesOnlyItsOwnRules)
{
    auto* edit = Place<TQXEdit>();
    edit->TextFormat()->SetMaxLength(6);
    edit->TextFormat()->CanBeNegative = true;
    // Setting ttAny leaves the sign rule alone, while ttPassword resets it and sets the password
    // character. The maximum length survives both.
    SetOrdProp(*edit, "TextType", ttAny);
    EXPECT_TRUE(edit->TextFormat()->CanBeNegative);
    SetOrdProp(*edit, "TextType", ttPassword);
    EXPECT_FALSE(edit->TextFormat()->CanBeNegative);
    EXPECT_EQ(edit->MaxLength(), 6);
    EXPECT_EQ(edit->PasswordChar(), '*');

    // The maximum length of 6 does not shorten a text set from code.
    edit->SetText("12345678");
    EXPECT_EQ(edit->Text(), "12345678");
}

class MoneyEdit : public TypedEdit {
protected:
    std::string Words() const { return Shown(Edit->MoneyLabel()); }

    TQXMoneyEdit* Edit = Place<TQXMoneyEdit>();
};

TEST_F(MoneyEdit, SpellsTheAmountWhileItIsTyped)
{
    Enter(Edit);
    user::Type("1200");
    EXPECT_EQ(Words(), "(￥)壹仟贰佰元整");
    Leave();
    // Three decimals make no valid amount, so the label keeps the words for 1200.
    Edit->SetText("1.234");
    EXPECT_EQ(Words(), "(￥)壹仟贰佰元整");
    Edit->Clear();
    EXPECT_EQ(Words(), "");

    // In force to the end of the test, so it covers both the change of language and the reading of
    // the traditional characters.
    const ScopedCodePage big5(CODE_PAGE_BIG5);
    Edit->SetLanguage(ltBIG5);
    Edit->SetText("2");
    EXPECT_THAT(Words(), StartsWith("(￥)貳"));
}

TEST_F(MoneyEdit, OnlyAKnownCodeChangesTheCurrency)
{
    Edit->SetLanguage(ltAnsi);
    Edit->SetText("12.5");
    // The code is what stands before the bar, without its blanks. The two unknown codes are
    // ignored and leave USD in place.
    for (const char* name : {"USD  |  dollar", "XYZ", "RM"}) {
        Edit->SetMoneyName(name);
        EXPECT_EQ(Edit->GetMoneyName(), "USD");
    }
    EXPECT_EQ(Edit->GetMoneyNumber(), "32");
    EXPECT_THAT(Words(), StartsWith("(US$)TWELVE"));
}

TEST_F(MoneyEdit, TheWordsComeBackForThePresentAmountAndClearOfTheField)
{
    Edit->SetMoneyPosition(mpLeft);
    Edit->SetText("1");
    Edit->SetMoneyDisplay(false);
    Edit->SetText("30");
    EXPECT_EQ(Words(), "");
    // The words are made for the present 30, not brought back from the 1 they were last shown for.
    Edit->SetMoneyDisplay(true);
    EXPECT_EQ(Words(), "(￥)叁拾元整");
    // The label ends 8 pixels to the left of the field.
    EXPECT_EQ(Edit->MoneyLabel()->Left() + Edit->MoneyLabel()->Width(), Edit->Left() - 8);
}

} // namespace
} // namespace qx
