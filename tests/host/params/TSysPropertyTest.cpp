#include "host/params/TSysProperty.h"

#include "host/QXCrypt.h"
#include "host/Services.h"
#include "host/params/StoreKeys.h"
#include "support/host/ReportData.h"
#include "support/host/StandInHost.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void Store(const char* key, std::string_view text)
{
    QXIniPlus set;
    set.FromString(text);
    SetSysIniPlus(key, set);
}

QXIniPlus Stored(const char* key)
{
    QXIniPlus set;
    GetSysIniPlus(key, set);
    return set;
}

// Type T has A and B under its root and C under A. The name of C is cut in the middle of a character.
void StoreCodedValues()
{
    const std::string name = "汇率"_gbk;
    Store(STORE_SYS_PARAM,
          "[T]\n"
          "PamPamSub=T ;PamPamFat=T ;PamPamPre=0 ;PamPamNam=type\n"
          "PamPamSub=A ;PamPamFat=T ;PamPamPre=9 ;PamPamNam=al ;PamPamExt=pha ;PamPamRmk=first\n"
          "PamPamSub=B ;PamPamFat=T ;PamPamPre=10 ;PamPamNam=beta\n"
          "PamPamSub=C ;PamPamFat=A ;PamPamNam=" +
              name.substr(0, 1) + " ;PamPamExt=" + name.substr(1) + " ;PamPamRmk=" + "备注说明"_gbk +
              "\n"
              "[BROKEN]\nPamPamSub=R ;PamPamFat=R\nPamPamSub=X ;PamPamFat=R ;PamPamNam=x\nPamPamSub=Y\n");
}

TEST(TSysProperty, NeedsTheCipherLibrary)
{
    const StandInHost host;
    for (ModuleHandle library : {ModuleHandle(), GetSysPropertyPtr(property::PRINT_LIBRARY)}) {
        EXPECT_THAT([&] { TSysProperty("app", library); },
                    testing::Throws<TException>(testing::Field(&TException::Message, "BLSPT01")));
    }
}

TEST(TSysProperty, LooksUpSingleValues)
{
    const StandInHost host;
    using P = TSysProperty;
    const std::tuple<QXString (P::*)(const std::string&) const, const char*, const char*> cases[] = {
        {&P::GetCountryName, "86", "中国"},
        {&P::GetCountryCode, "中国", "86"},
        {&P::GetProvinceName, "44", "广东省"},
        {&P::GetProvinceCode, "广东省", "44"},
        {&P::GetCityName, "4401", "广州市"},
        {&P::GetCityCode, "广州市", "4401"},
        {&P::GetCityName, " 4401", ""},
        {&P::GetCurrencyName, "32", "美元"},
        {&P::GetCurrencySign, "32", "$"},
        {&P::GetCurrencyCode, "32", "USD"},
        {&P::GetCurrencyNumber, "USD", "32"},
        {&P::GetCurrencyCodeByDgtCod, "840", "USD"},
        {&P::GetBranchLevel, "441", "3"},
        {&P::GetBranchName, "441", "东湖支行"},
        {&P::GetBranchNameExt, "441", "广州分行东湖支行"},
        {&P::GetBranchMarketCode, "441", "44"},
        {&P::GetUpperBranch, " 441 ", "440"},
        {&P::GetUpperBranch, "999", ""},
    };
    for (const auto& [lookUp, argument, expected] : cases) {
        EXPECT_EQ(AnsiToUtf8((SysProperty().*lookUp)(Utf8ToAnsi(argument))), expected) << argument;
    }

    Store(STORE_PUB_PARAM, "[SYBRNNO]\nBrnBrnNbr=441 ;BrnUppBrn=440\n");
    EXPECT_EQ(SysProperty().GetUpperBranch("441"), "");
}

TEST(TSysProperty, ListsDistrictsAndBranches)
{
    const StandInHost host;
    const TSysProperty& parameters = SysProperty();
    QXPropertyVector list;

    parameters.GetCity(" 44 ", list);
    parameters.GetCity("33", list);
    EXPECT_THAT(Column(list, "CtyCtyCod"), ElementsAre("4401", "4413", "3301"));
    parameters.GetCounty(" 3301 ", list);
    EXPECT_THAT(Column(list, "CtyCtyCod"), ElementsAre("330122", "330127"));
    parameters.GetProvince(list, "86");
    EXPECT_THAT(Column(list, "PvcPvcCod"), ElementsAre("33", "44"));
    parameters.GetProvince(list, " 86 ");
    EXPECT_THAT(list, IsEmpty());

    parameters.GetBranch(list, " 2 ");
    parameters.GetBranch(list, "1");
    EXPECT_THAT(Column(list, "BrnBrnNbr"), ElementsAre("330", "440", "100"));
    parameters.GetBranch(list);
    EXPECT_EQ(list, Stored(STORE_PUB_PARAM).Records("SYBRNNO"));
    parameters.GetCurrency(list);
    EXPECT_EQ(list.at(0).GetValue("CcyCcyCod"), "CNY");
    parameters.GetCountry(list);
    EXPECT_THAT(Column(list, "CnrCnrCod"), ElementsAre("86", "65"));
    parameters.GetAllCity(list);
    EXPECT_EQ(list.size(), 6);
}

TEST(TSysProperty, ListsTheCodesUnderTheRootOrAnyEntry)
{
    const StandInHost host;
    const TSysProperty& parameters = SysProperty();
    StoreCodedValues();

    QXProperty names{{"A", "old"}, {"Z", "kept"}};
    parameters.GetSysParam("T", names);
    parameters.GetSysParam("BROKEN", names);
    parameters.GetSysParam("MISSING", names);
    EXPECT_EQ(names.ToString(), "A=alpha ;B=beta ;Z=kept");

    QXStringVector lines;
    parameters.GetSysParam("T", lines);
    parameters.GetSysParamSort("T", lines);
    parameters.GetSubParam("T", "T", lines);
    EXPECT_EQ(lines.Join(" "), "B=beta A=alpha A-alpha B-beta T=type B=beta A=alpha");

    QXPropertyVector entries{names};
    parameters.GetSubParam("T", "T", entries);
    EXPECT_THAT(Column(entries, "PamPamNam"), ElementsAre("type", "beta", "al"));
    EXPECT_EQ(parameters.GetSubParamValue("BROKEN", "R", "X"), "x");
}

TEST(TSysProperty, LooksUpSingleCodes)
{
    const StandInHost host;
    const TSysProperty& parameters = SysProperty();
    StoreCodedValues();

    EXPECT_EQ(parameters.GetSysParamValue("T", " A "), "alpha");
    EXPECT_EQ(parameters.GetSysParamValue("T", "Q"), "");
    EXPECT_EQ(parameters.GetSysParamRmk("T", " A "), "first");
    EXPECT_EQ(parameters.GetSysParamKey("T", " al "), "A");
    EXPECT_EQ(parameters.GetSysParamKey("T", "alpha"), "");
    EXPECT_EQ(parameters.GetSubParamRmk("T", "T", "A"), "first");
    EXPECT_EQ(parameters.GetSubParamRmk("T", "T", " A "), "");
    EXPECT_EQ(parameters.GetSubParamValue("T", "T", "C"), "");
}

TEST(TSysProperty, MapsNamesToBig5ExactlyOnce)
{
    const StandInHost host(TRADITIONAL_CHINESE);
    const TSysProperty& parameters = SysProperty();
    EXPECT_EQ(parameters.GetCityName("4401"), "廣州市"_big5);
    EXPECT_EQ(parameters.GetCityCode("廣州市"_big5), "");
    EXPECT_EQ(parameters.GetBranchNumber("廣州分行"_big5, "2"), "440");
    EXPECT_EQ(parameters.GetBranchNumber("廣州分行"_big5, "3"), "");
    EXPECT_EQ(parameters.GetSysParamValue("SCDESUPL", "N"), "不上報"_big5);

    StoreCodedValues();
    EXPECT_EQ(parameters.GetSysParamValue("T", "C"), "匯率"_big5);
    EXPECT_EQ(parameters.GetSubParamValue("T", "A", "C"), "匯率"_big5);
    EXPECT_THAT(parameters.GetSubParamRmk("T", "A", "C"), testing::EndsWith("說明"_big5));
}

TEST(TSysProperty, MapsOnlyTheShownFieldsAsItLoads)
{
    const StandInHost host(TRADITIONAL_CHINESE);
    QXIniPlus menu;
    SysProperty().GetMenu(menu);
    EXPECT_EQ(menu.GetValue("MENU", "MnuMnuDsp"), "開始"_big5);
    EXPECT_EQ(Stored(STORE_REP_CONTENT).GetValue("PAYLIST", "DISPLAY"), "付方名稱"_big5);
    EXPECT_EQ(Stored(STORE_REP_DESCRIPT).GetValue("REPORTS", "FONTNAME"), "宋體"_big5);
    EXPECT_EQ(Stored(STORE_DISTRICT).GetValue("CNRCOD", "CnrCnrNam"), "中国"_gbk);
    EXPECT_THAT(GetSysProperty(STORE_FILE_MANAGE), testing::StartsWith("[20]\r\nPAYMENT=PAYNAM:付方名稱:62 |"_big5));

    QXIniPlus set{{"S", {{{"A", "国"_gbk}, {"B", "国"_gbk}}, {{"C", "1"}}}}};
    SysProperty().TranslateProperty(set, "A");
    EXPECT_EQ(set.ToString(), "[S]\r\nA=國 ;B="_big5 + "国\r\nC=1\r\n"_gbk);

    std::string text = "K=国:国:国 |a::c |d\r\nno entry\r\nE=\r\nZ=z ;Y=y:国"_gbk;
    SysProperty().TranslateFileManage(text);
    EXPECT_EQ(text, "[20]\r\nK=国:"_gbk + "國"_big5 + ":国 |a::c |d\r\nE=\r\nY=y:"_gbk + "國\r\n"_big5);
}

TEST(TSysProperty, ReloadsAndTakesAnUnreadableFileAsEmpty)
{
    const StandInHost host;
    SysProperty().Clear();
    EXPECT_EQ(GetSysProperty(STORE_FILE_MANAGE), "");
    EXPECT_EQ(SysProperty().GetCountryName("86"), "中国"_gbk);

    ASSERT_TRUE(WriteFile(host.Home.Path("SysProp\\DISTRICT.INI"), "[CNRCOD]\nCnrCnrCod=86 ;CnrCnrNam=plain\n"));
    ASSERT_TRUE(RemoveFile(host.Home.Path("SysProp\\FILEMANAGE.INI")));
    SysProperty().ReInit();
    EXPECT_THAT(Stored(STORE_DISTRICT), IsEmpty());
    EXPECT_EQ(GetSysProperty(STORE_FILE_MANAGE), "[20]\r\n");
    QXIniPlus types;
    SysProperty().GetSysParam(types);
    EXPECT_TRUE(types.HasSection("SCUPLFLG"));
}

TEST(TSysProperty, ReadsEncipheredFilesInEachForm)
{
    const StandInHost host;
    const TSysProperty& parameters = SysProperty();
    const std::string file = host.Home.Path("sample.ini");
    const std::string content = "[S]\r\nA=1\r\nB=2\r\n";
    WriteEncryptFile(file, content);

    std::string text;
    QXProperty record;
    QXIni sections;
    QXIniPlus set;
    const auto loadAll = [&](const std::string& name) {
        return std::vector{parameters.LoadEncryptStream(name, text), parameters.LoadEncryptProp(name, record),
                           parameters.LoadEncryptIni(name, sections), parameters.LoadEncryptIniPlus(name, set)};
    };

    EXPECT_EQ(loadAll(file), std::vector(4, true));
    EXPECT_EQ(record.ToString(), "A=1 ;B=2");
    EXPECT_EQ(sections["S"], record);
    EXPECT_EQ(sections.ToString(), content);
    EXPECT_EQ(set.GetPropertyCount("S"), 2);

    EXPECT_EQ(loadAll(file + ".missing"), std::vector(4, false));
    EXPECT_EQ(text, content);
    EXPECT_TRUE(record.empty() && sections.empty() && set.empty());
}

TEST(TSysProperty, KeepsSavedPatterns)
{
    const StandInHost host;
    const TSysProperty& parameters = SysProperty();
    const QXPropertyVector classic{{{"control", "TQXEdit"}, {"color", "1"}}};
    const QXPropertyVector own{{{"control", "TQXEdit"}, {"color", "2"}}, {{"control", "TQXMemo"}}};
    Store(STORE_PATTERN, "");
    parameters.SavePattern(classic, "");
    parameters.SavePattern(own, "own");

    QXStringVector names{"old"};
    parameters.GetPatternList(names);
    EXPECT_THAT(names, ElementsAre("own", "经典配置"_gbk));
    QXPropertyVector records;
    parameters.GetPattern(records, "own");
    EXPECT_EQ(records, own);
    parameters.GetPattern(records, "missing");
    EXPECT_THAT(records, IsEmpty());

    QXProperty record{{"old", "1"}};
    parameters.GetCtrlPattern("TQXEdit", record);
    parameters.GetCtrlPattern("TQXMemo", record);
    EXPECT_EQ(record, classic[0]);
}

} // namespace
} // namespace qx
