#include "components/shell/TQXMenu.h"
#include "components/shell/TQXShortCutView.h"
#include "components/shell/TQXStartBar.h"
#include "forms/base/TBaseTemplateFrm.h"
#include "support/host/StandInHost.h"

namespace qx {
namespace {

class ShellForm : public TBaseTemplateFrm {
public:
    explicit ShellForm(TComponent* owner) : TBaseTemplateFrm(owner)
    {
        Menu->SetVerticalText("Designed");
        StartMenu->SetVerticalText("Designed");
        // The text file addresses panels from 0, so Panels.1.Text changes the second one and the
        // first must keep its text.
        Bar->SetPanels({{"Kept"}, {"Designed"}});
        View->SetHint("Designed");
    }

    TQXMenu* Menu = Add<TQXMenu>("Menu");
    TQXStartMenu* StartMenu = Add<TQXStartMenu>("StartMenu");
    TQXStartBar* Bar = Add<TQXStartBar>("Bar", this, {});
    TQXShortCutView* View = Add<TQXShortCutView>("View", this, {});
};

TEST(ShellTexts, ABaseFormGivesTheShellComponentsTheirTexts)
{
    const StandInHost host(TRADITIONAL_CHINESE);
    host.SetWindowTexts("TBaseTemplateFrm", "[Menu]\nproperty=VerticalText ;zh-TW=選單\n"
                                            "[StartMenu]\nproperty=VerticalText ;zh-TW=開始\n"
                                            "[Bar]\nproperty=Panels.1.Text ;zh-TW=就緒\n"
                                            "[View]\nproperty=Hint ;zh-TW=捷徑\n");
    const auto form = CreateForm<ShellForm>(nullptr);

    // The values are held as Big5 bytes, so the expected literals are converted too.
    EXPECT_EQ(form->Menu->VerticalText(), "選單"_big5);
    EXPECT_EQ(form->StartMenu->VerticalText(), "開始"_big5);
    EXPECT_EQ(form->Bar->Panels().at(0).Text.Bytes(), "Kept");
    EXPECT_EQ(form->Bar->Panels().at(1).Text.Bytes(), "就緒"_big5);
    EXPECT_EQ(form->View->Hint(), "捷徑"_big5);
    EXPECT_THAT(host.Boxes.Shown, testing::IsEmpty());
}

} // namespace
} // namespace qx
