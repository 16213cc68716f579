/*
 * Runs the field checks and the gathering of field values on the panel of a sample form. The
 * fixture builds the form, each test changes its fields, and the outcome is read either as the
 * text of the first broken rule or as the gathered properties. Gathering also checks the fields,
 * and hands over nothing when a check fails.
 */
#include "SampleForms.h"

#include "components/edit/TQXCheckComboBox.h"
#include "components/edit/TQXDateTimeEdit.h"
#include "components/edit/TQXEdit.h"
#include "components/edit/TQXMoneyEdit.h"
#include "forms/base/ControlsData.h"
#include "support/UserInput.h"
#include "support/host/StandInHost.h"
#include "types/TException.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

class ControlChecks : public testing::Test {
protected:
    // Gives the message of the thrown TException, or "" when the checks pass. The message is
    // turned into UTF-8 so that it compares with the expected texts.
    std::string Failure() const
    {
        try {
            TBaseTemplateFrm::CheckControls(Form->Panel, true);
            return "";
        } catch (const TException& error) {
            return AnsiToUtf8(error.Message);
        }
    }

    template <typename Field>
    Field* AddField(const char* key, const char* text, TWinControl* parent = nullptr)
    {
        auto* field = Form->Add<Field>(key, parent != nullptr ? parent : Form->Panel, {});
        field->SetDataField(key);
        field->SetText(text);
        return field;
    }

    // Declared before Form, so the host exists when the form is made and outlives it.
    StandInHost Host;
    std::unique_ptr<TSampleFrm> Form = SampleForm();
    TQXLabeledEdit& Edit = *Form->NameEd;
};

TEST_F(ControlChecks, ARequiredFieldOfBlanksIsEmptiedAndFocused)
{
    Edit.SetCanBeEmpty(false);
    Edit.SetText("   ");
    Form->OkBtn->SetFocus();
    // The label comes without the two colons that end the designed caption "户名::".
    EXPECT_EQ(Failure(), "BLBTP01  ;户名");
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_EQ(Form->ActiveControl(), &Edit);

    // The field is still empty and required, but a disabled parent takes it out of the checks.
    Form->Panel->SetEnabled(false);
    EXPECT_EQ(Failure(), "");
}

TEST_F(ControlChecks, ReportsTheFirstBrokenRule)
{
    // The last number of a length failure is the difference in bytes: "1x" is 4 - 2 = 2 short, and
    // six GBK characters are 12 - 10 = 2 too long. "1x" is no date either, so length is checked
    // before the format. An empty optional field passes despite its minimum length, and ttString
    // ignores the maximum here.
    const std::tuple<TTextType, int, std::string, const char*> cases[] = {
        {ttDate, 4, "1x", "BLBTP03  ;户名 ;2"},    {ttAny, 0, "一二三四五六"_gbk, "BLBTP05  ;户名 ;2"},
        {ttString, 0, "12345678901", ""},          {ttCurrency, 0, " -5", "BLBTP04  ;户名"},
        {ttDate, 0, "20241301", "BLBTP02  ;户名"}, {ttDate, 4, "", ""},
    };
    for (const auto& [type, minLength, text, failure] : cases) {
        Edit.SetTextType(type);
        Edit.TextFormat()->MinLength = minLength;
        Edit.TextFormat()->SetMaxLength(10);
        Edit.SetText(text);
        EXPECT_EQ(Failure(), failure) << text;
    }
}

TEST_F(ControlChecks, TheFocusedFieldComesFirstWhereverItIs)
{
    Edit.SetCanBeEmpty(false);
    auto* outside = AddField<TQXEdit>("OUT", "", Form.get());
    outside->SetCanBeEmpty(false);
    user::Open(*Form);
    outside->SetFocus();
    // NameEd in the panel is empty and required too, but its label would show. The empty label
    // proves that the focused field outside the panel was checked first.
    EXPECT_EQ(Failure(), "BLBTP01  ;");
}

TEST_F(ControlChecks, GathersTheLabelledFieldsOfAFormThatIsNotShown)
{
    Edit.SetDataField("EMPTY");
    Form->KindBox->SetDataField("KIND");
    Form->KindBox->Init(QXProperty("01=One ;02=Two"));
    Form->KindBox->SetItemIndex(1);
    AddField<TQXDateTimeEdit>("DATE", "20240131");
    AddField<TQXMoneyEdit>("AMOUNT", "-1,234.50");
    AddField<TQXCheckComboBox>("MANY", " 01; 02 ")->SetEnabled(false);
    AddField<TQXLabeledComboBox>("TYPED", "typed");
    AddField<TQXLabeledEdit>("HIDDEN", "x")->SetVisible(false);
    AddField<TQXEdit>("PLAIN", "x");

    QXProperty data("EMPTY=earlier");
    ASSERT_TRUE(GetControlsData(Form->Panel, data, true));
    // With true, an empty field is left out, so EMPTY keeps its earlier value. A chosen item gives
    // its code and, under C_, its text. The disabled MANY is gathered; the hidden field and the
    // plain edit are not.
    EXPECT_EQ(data.ToString("|"),
              "AMOUNT=-1234.50|C_KIND=Two|DATE=2024-01-31|EMPTY=earlier|KIND=02|MANY=01; 02|TYPED=typed");
    ASSERT_TRUE(GetControlsData(Form->Panel, data, false));
    // With false, empty fields overwrite what data held, and a typed text that is no item counts
    // as empty.
    EXPECT_TRUE(data.Matches(QXProperty("EMPTY= ;TYPED= ;C_TYPED=")));
}

TEST_F(ControlChecks, GatheringChecksOnceFromTheTop)
{
    auto* inner = Form->Add<TPanel>("Inner", Form->Panel, {});
    auto* group = Form->Add<TPanel>("Group", inner, {});
    AddField<TQXLabeledEdit>("REQUIRED", "", group)->SetCanBeEmpty(false);
    AddField<TQXLabeledEdit>("GIVEN", "1", group);

    QXProperty data;
    EXPECT_FALSE(GetControlsData(Form->Panel, data, true));
    // The field lies two panels deep, yet the failure shows one box, not one for each level.
    EXPECT_EQ(Host.Boxes.TakeTexts().size(), 1U);
    EXPECT_TRUE(data.empty());

    // Disabling the panel switches off the check of the fields inside it, but their values are
    // still gathered.
    inner->SetEnabled(false);
    EXPECT_TRUE(GetControlsData(Form->Panel, data, true));
    EXPECT_THAT(Host.Boxes.Shown, testing::IsEmpty());
    EXPECT_EQ(data, QXProperty("GIVEN=1"));
}

} // namespace
} // namespace qx
