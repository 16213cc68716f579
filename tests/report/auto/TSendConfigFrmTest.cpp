#include "platform/ui/controls/Buttons.h"
#include "support/host/PluginWindows.h"
#include "support/host/ReportData.h"

#include <QLineEdit>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ConfigWindows : public StandInHost {
public:
    using StandInHost::StandInHost;

    void Configure(const QXProperty& changes = {})
    {
        Data.Configure({"192.0.2.7", "21", "user", "secret!", "in"}, changes);
    }

    TForm& Open() const { return Windows.Open(PluginWindow::Configuration); }

    // Presses OK and returns what the back end then holds.
    QXProperty Save(TForm& form)
    {
        // The form is destroyed once it has closed, and QPointer then turns null by itself. A
        // plain pointer would dangle and could not tell WaitUntil that the save is over.
        const QPointer<TForm> open = &form;
        user::Click(form, "btnOk");
        // A box here means that OK was refused; checking it first names the reason before the wait
        // below.
        EXPECT_THAT(Boxes.TakeTexts(), IsEmpty());
        WaitUntil([&open] { return open.isNull(); });
        return Data.Configuration();
    }

    // Built before Windows and destroyed after it, so the data outlives the windows that use it.
    ReportData Data{Bank()};
    PluginWindows Windows{*this};
};

TEST(TSendConfigFrm, AsksForEachMissingEntryInTurnAndSavesThemWithTheDefaults)
{
    ConfigWindows rig;
    TForm& form = rig.Open();
    EXPECT_EQ(TextOf(form, "edDataVersion"), "1000");
    EXPECT_EQ(TextOf(form, "edLimit"), "20000000");
    EXPECT_EQ(TextOf(form, "edIsAutoUpload"), "");
    // Spaces alone count as missing: the version prefilled with 1000 is asked for again below, and
    // so is the emptied limit.
    user::Fill(form, "edDataVersion", "  ");
    user::Fill(form, "edLimit", "");

    const std::pair<const char*, const char*> steps[] = {
        {"单位编码不得为空", " B7 "},       {"单位名称不得为空", "Acme & Co"},   {"数据版本号不得为空", "1001"},
        {"金额筛选额度不得为空", "5x00"},   {"服务器ip不得为空", "ftp10.0.0.1"}, {"服务器端口号不得为空", "2.1"},
        {"服务器目录不得为空", "in/today"}, {"用户名不得为空", "a.b@c!"},        {"密码不得为空", "p_w!#"},
        {"上传时间不得为空", "17:30:00"},
    };
    for (const auto& [message, entry] : steps) {
        user::Click(form, "btnOk");
        EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(message));
        user::Type(entry); // the missing field has the focus
    }
    // Both file types start ticked, so these two clicks clear them and leave no type to save.
    user::Click(form, "cbXml");
    user::Click(form, "cbExcel");
    user::Click(form, "btnOk");
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("生成文件类型至少需选择一种！"));
    // The load is the sole request so far; a refused OK sends nothing.
    EXPECT_THAT(rig.RequestedFunctions(), ElementsAre("JRCFGGET"));

    user::Click(form, "cbExcel");
    user::Fill(form, "edJPY", "0.046512345");
    const QXProperty expected = {
        {"COMCOD", "B7"},       {"COMNAM", "AcmeCo"}, {"DTACOP", "1001"},     {"SUMLVL", "500"},
        {"FTPADR", "10.0.0.1"}, {"FTPPOT", "21"},     {"FTPDIR", "in/today"}, {"USRNAM", "a.b@c"},
        {"PSWORD", "p_w!"},     {"UPLTIM", "173000"}, {"UPLDAT", "01"},       {"OPNFLG", "02"},
        {"AUTCUP", "0"},        {"FILTYP", "02"},     {"EXDLIM", "Y"},        {"JPYEXR", "0.0465123"},
    };
    EXPECT_EQ(rig.Save(form), expected);
}

TEST(TSendConfigFrm, SavesWhatItLoadedInEachLanguage)
{
    for (const standin::Language& language : {SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH}) {
        ConfigWindows rig(language);
        // The values differ from the defaults saved in the first test, such as OPNFLG 01 against
        // 02, so a field that was not loaded would show in the comparison.
        rig.Configure({{"OPNFLG", "01"}, {"UPLDAT", "01"}, {"AUTCUP", "0"}, {"USDEXR", "7.1"}, {"UPLTIM", "0830"}});
        const QXProperty before = rig.Data.Configuration();
        TForm& form = rig.Open();
        SaveScreenshot(form, "configuration-" + std::string(language.Tag));
        EXPECT_EQ(rig.Save(form), before) << language.Tag;

        TForm& again = rig.Open();
        // The choice is found by its caption, which is in traditional characters under Big5 alone;
        // the English window takes the simplified one too.
        user::Choose(again, "edIsAutoUpload", language.CodePage == CODE_PAGE_BIG5 ? "關閉" : "关闭");
        user::Fill(again, "edUSD", "");
        const QXProperty after = rig.Save(again);
        EXPECT_EQ(after.GetValue("OPNFLG"), "02");
        // An emptied rate takes its key out of the configuration instead of leaving a blank value.
        EXPECT_FALSE(after.HasKey("USDEXR"));
        EXPECT_THAT(rig.LogLines(), testing::Each(Not(HasSubstr("SetComponetsStrings"))));
    }
}

TEST(TSendConfigFrm, CodesThatItDoesNotKnowAreSavedAsTheOtherChoice)
{
    // Codes must match exactly: OPNFLG 1 is not 01 and becomes 02, and a lower-case y becomes N.
    // An unknown FILTYP such as 03 ticks both types and is saved as 01;02.
    const std::pair<QXProperty, QXProperty> cases[] = {
        {{{"UPLDAT", ""}, {"OPNFLG", "1"}, {"AUTCUP", ""}, {"FILTYP", "03"}, {"EXDLIM", "y"}},
         {{"UPLDAT", "02"}, {"OPNFLG", "02"}, {"AUTCUP", "1"}, {"FILTYP", "01;02"}, {"EXDLIM", "N"}}},
        {{{"FILTYP", "01"}, {"EXDLIM", "Y"}}, {{"FILTYP", "01"}, {"EXDLIM", "Y"}}},
        {{{"FILTYP", "02"}}, {{"FILTYP", "02"}}},
    };
    ConfigWindows rig;
    for (const auto& [loaded, saved] : cases) {
        rig.Configure(loaded);
        const QXProperty config = rig.Save(rig.Open());
        for (const auto& [key, value] : saved) {
            EXPECT_EQ(config.GetValue(key), value) << key;
        }
    }
}

TEST(TSendConfigFrm, StaysUsableAfterAFailedLoadOrSave)
{
    ConfigWindows rig;
    rig.Configure({{"DTACOP", "2000"}});
    rig.Bank().Fail({"JRCFGGET"});
    const TForm& empty = rig.Open();
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));
    // The failed load leaves the default 1000 and not the 2000 that the back end holds.
    EXPECT_EQ(TextOf(empty, "edDataVersion"), "1000");
    user::Click(empty, "btnExit");

    TForm& form = rig.Open();
    user::Fill(form, "edPort", "2121");
    // The fault is used up by the click below, so the OK pressed in Save goes through with the
    // port still in its field.
    rig.Bank().Fail({"JRCFGSET"});
    user::Click(form, "btnOk");
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(rig.Save(form).GetValue("FTPPOT"), "2121");
}

TEST(TSendConfigFrm, TabGoesThroughTheFieldsAndOkBeforeTheOptions)
{
    ConfigWindows rig;
    rig.Configure();
    const TForm& form = rig.Open();
    // Focus is checked before each Tab, and the first name comes again at the end to show that the
    // order closes into a ring.
    for (const char* name : {"edCompanyCode",    "edCompanyName",  "edDataVersion", "edLimit",    "edIp",
                             "edPort",           "edFtpDir",       "edUsername",    "edPassword", "cbautoUploadTime",
                             "cbautoUploadDate", "edIsAutoUpload", "edIsRereport",  "btnOk",      "cbXml",
                             "cbExcel",          "edUSD",          "edEUR",         "edJPY",      "edHKD",
                             "cbExceedLimt",     "edCompanyCode"}) {
        EXPECT_EQ(form.ActiveControl()->Name(), name);
        user::Press(Qt::Key_Tab);
    }
    // displayText gives what is drawn on the screen, so it must not show the configured password,
    // whereas text would return it.
    EXPECT_EQ(Find(form, "edPassword").findChild<QLineEdit*>()->displayText().count("secret"), 0);
}

} // namespace
} // namespace qx
