#include "SampleForms.h"

#include "components/list/TQXListView.h"
#include "platform/ui/controls/TabControl.h"
#include "support/host/StandInHost.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// One record of a window's texts, the same in all languages.
std::string Line(const std::string& property, const std::string& text)
{
    // The closing line break lets records be joined with + into one section.
    return "property=" + property + " ;zh-CN=" + text + " ;zh-TW=" + text + " ;en=" + text + "\n";
}

TEST(FormTexts, ComeInTheCurrentLanguage)
{
    const std::pair<const standin::Language*, const char16_t*> cases[] = {
        {&SIMPLIFIED_CHINESE, u"查询"}, {&TRADITIONAL_CHINESE, u"查詢"}, {&ENGLISH, u"Query"}};
    for (const auto& [language, text] : cases) {
        // The language is fixed when the host is made, so each case needs its own host.
        const StandInHost host(*language);
        const std::string record = "property=Caption ;zh-CN=查询 ;zh-TW=查詢 ;en=Query\n";
        // The section named after the class holds the title of the form itself.
        host.SetWindowTexts("TSampleFrm", "[TSampleFrm]\n" + record + "[NameEd]\n" + record + "[OkBtn]\n" + record);
        const auto form = SampleForm();
        EXPECT_EQ(form->windowTitle(), text);
        EXPECT_EQ(ToQString(form->NameEd->Caption()), text);
        EXPECT_EQ(ToQString(form->OkBtn->Caption()), text);
        EXPECT_EQ(form->NameEd->Text(), "");
        EXPECT_THAT(form->StringFailures(), testing::IsEmpty());
    }
}

// The class sections are merged control by control: OkBtn takes the derived text, while NameEd,
// which the derived class doesn't mention, falls back to the base. The frame's OkBtn has the same
// name as the form's, but is looked up under the frame's own class.
TEST(FormTexts, ADerivedClassOverridesItsBaseAndAFrameHasItsOwn)
{
    const StandInHost host;
    host.SetWindowTexts("TTemplateFrm", "[OkBtn]\n" + Line("Caption", "base") + "[NameEd]\n" + Line("Caption", "base"));
    host.SetWindowTexts("TSampleFrm", "[OkBtn]\n" + Line("Caption", "derived"));
    host.SetWindowTexts("TSampleFrame", "[OkBtn]\n" + Line("Caption", "frame"));
    TSampleFrame* frame = nullptr;
    // The frame is added in the callback so that it is there before the texts are applied; the
    // captured pointer is only for the expectations below.
    const auto form = SampleForm([&](TSampleFrm& f) { frame = f.Add<TSampleFrame>("Frame", &f, {}); });
    EXPECT_EQ(form->OkBtn->Caption(), "derived");
    EXPECT_EQ(form->NameEd->Caption(), "base");
    EXPECT_EQ(frame->OkBtn->Caption(), "frame");
}

TEST(FormTexts, MissingTextsGoToTheLogAndLeaveTheDesign)
{
    StandInHost host(TRADITIONAL_CHINESE);
    host.SetWindowTexts("TSampleFrm",
                        "[KindBox]\n" + Line("Caption", "late") + "[Panel]\n" + Line("Caption", "unwanted"));
    const auto form = SampleForm([](TSampleFrm& f) {
        f.KindBox->SetHint("hint");
        f.KindBox->SetCaption("kind");
    });
    // KindBox is reported for its hint only. That failure ends the work on the control, so its
    // caption stays "kind" although the text "late" is there.
    EXPECT_THAT(form->StringFailures(),
                ElementsAre("Control TemplateFrm property Caption set failed.",
                            "Control NameEd property Caption set failed.", "Control KindBox property Hint set failed.",
                            "Control OkBtn property Caption set failed."));
    EXPECT_EQ(form->KindBox->Caption(), "kind");
    // The panel was designed without a caption, and the text given for it is neither used nor
    // reported.
    EXPECT_EQ(form->Panel->Caption(), "");
    EXPECT_EQ(form->OkBtn->ControlText().Unicode(), u"确定");
    EXPECT_THAT(host.LogLines(), Contains(HasSubstr("TSampleFrm::FormCreate::SetComponetsStrings() failed")));
    EXPECT_THAT(host.Boxes.Shown, testing::IsEmpty());
}

// The font size goes from the designed 12 to 9, and the charset follows the language of the host,
// here English.
TEST(FormTexts, ATabControlTakesTheCharsetItsHintItsHelpKeywordAndTheDefaultSize)
{
    const StandInHost host(ENGLISH);
    host.SetWindowTexts("TSampleFrm", "[Tabs]\n" + Line("Hint", "hint") + Line("HelpKeyword", "help"));
    TTabControl* tabs = nullptr;
    const auto form = SampleForm([&](TSampleFrm& f) {
        tabs = f.Add<TTabControl>("Tabs", &f, {0, 0, 100, 30});
        tabs->SetHint("designed");
        tabs->SetHelpKeyword("designed");
        tabs->SetFontSize(12);
    });
    EXPECT_EQ(tabs->Hint(), "hint");
    EXPECT_EQ(tabs->HelpKeyword(), "help");
    EXPECT_EQ(tabs->Font().Charset, ANSI_CHARSET);
    EXPECT_EQ(tabs->Font().Size(), 9);
}

TEST(FormTexts, AListNeedsAllItsTextsWhileColumnsTakeWhatThereIs)
{
    const std::pair<std::string, const char*> cases[] = {
        {Line("Lines.0", "x") + Line("Lines.1", "y"), "x\r\ny"},
        {Line("Lines.0", "x"), "a\r\nb"},
        {Line("Lines.0", "x") + Line("Lines.2", "z"), "x\r\nb"},
    };
    for (const auto& [records, lines] : cases) {
        const StandInHost host;
        host.SetWindowTexts("TSampleFrm", "[NoteMemo]\n" + records + "[List]\n" + Line("Columns.1", "second"));
        TQXListView* list = nullptr;
        const auto form = SampleForm([&](TSampleFrm& f) {
            f.NoteMemo->SetText("a\r\nb");
            list = f.Add<TQXListView>("List", &f, {});
            list->Columns().Add()->SetCaption("one");
            list->Columns().Add()->SetCaption("two");
        });
        EXPECT_EQ(form->NoteMemo->Text(), lines);
        // Columns have no such condition: with a text for column 1 alone, column 0 keeps "one".
        EXPECT_EQ(list->Columns()[0]->Caption() + list->Columns()[1]->Caption(), "onesecond");
    }
}

} // namespace
} // namespace qx
