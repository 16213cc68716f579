#include "host/comm/TQXCom.h"

#include "support/ScopedCodePage.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"
#include "types/xml/RecordSetXml.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QXString ReplyWith(std::string_view outcome)
{
    return IniPlusToXml({{"SYCOMRETZ", {QXProperty(outcome)}}, {"Z", {QXProperty("TEXT=gb23")}}});
}

class TQXComTest : public testing::Test {
protected:
    TQXComTest() { Script.Reply = ReplyWith("ERRCOD=0000000"); }
    ~TQXComTest() override { EXPECT_EQ(Script.BuffersOut.size(), 0U); }

    std::string RequestFailure(const QXIniPlus& request = {}) const
    {
        return FailureOf([&] { Com.CommString("F", request); });
    }

    StandInHost Host;
    ModuleHandle Library = LoadLibrary(ScriptedLibraryPath());
    LibraryScript& Script = FreshScriptOf(Library);
    TQXCom Com{Library, "App"};
};

TEST_F(TQXComTest, AddsTheIdentityAndRefusesAForgedOne)
{
    EXPECT_THAT(Com.CommString("F", {{"X", {}}}).GetSectionNames(), ElementsAre("SYCOMRETZ", "Z"));
    QXIniPlus sent;
    ASSERT_TRUE(XmlToIniPlus(Script.LastXml, sent));
    EXPECT_EQ(sent.ToString(), "[SYCOMREQX]\r\nAPPNAM=App ;CLTVER=1.0.0 ;GRPIDT=STANDIN\r\n[X]\r\n");

    EXPECT_EQ(RequestFailure({{"SYCOMREQX", {}}}), "SYCOMREQX是系统Section段，不允许业务程序使用。"_gbk);
    EXPECT_THAT(Script.Calls, ElementsAre("Ordinal3|F|6"));
}

TEST_F(TQXComTest, OnlyTheExactSuccessCodeIsASuccess)
{
    const std::pair<QXString, const char*> cases[] = {
        {"", "Failure to parse package[xml]!"},
        {"<a><b/></a\xFF>", "Failure to parse package[xml]!"},
        {IniPlusToXml({{"Z", {}}}), "BLCOM02"},
        {IniPlusToXml({{"SYCOMRETZ", {}}}), "BLCOM02"},
        {ReplyWith("ERRCOD=000000 ;ERRMSG=m ;ERRDTL=d"), "%SERVER%\r\n000000\r\nm\r\nd"},
        {IniPlusToXml({{"SYCOMRETZ", {{{"ERRCOD", "0000000 "}}}}}), "%SERVER%\r\n0000000 \r\n\r\n"},
    };
    for (const auto& [reply, failure] : cases) {
        Script.Reply = reply;
        EXPECT_EQ(RequestFailure(), failure);
    }
}

TEST_F(TQXComTest, AFailureIsTheLowByteAndItsTextMayFillTheBuffer)
{
    Script.CommResult = 0x100;
    for (const std::string& error : {std::string(), std::string(256, 'e')}) {
        Script.Error = error;
        EXPECT_EQ(RequestFailure(), error);
    }
    QXString first;
    QXString second;
    EXPECT_EQ(FailureOf([&] { Com.DownloadAttachFile("id", first, second); }), Script.Error);
}

TEST_F(TQXComTest, InEnglishTheLanguageLibraryWordsTheError)
{
    FindFunction<int(int)>(LoadLibrary(Host.Home.Path("Bin\\ldb.dll")), "SetCurrentLanguage")(CHARSET_ENGLISH);
    Script.Reply = ReplyWith("ERRCOD=SYS0001 ;ERRMSG=m ;ERRDTL=d");
    EXPECT_EQ(RequestFailure(), "%SERVER%\r\nSYS0001\r\nThe request is malformed.\r\nThe request is malformed.");
    Script.Reply = ReplyWith("ERRCOD=SYS0005 ;ERRPAM=p");
    EXPECT_EQ(RequestFailure(), "%SERVER%\r\nSYS0005\r\nThe back end failed: p\r\nThe back end failed: p");
}

TEST_F(TQXComTest, UnderBig5AllButLogoffAndUserCheckAreConverted)
{
    TDLLWrapper::LoadDLL(ScriptedLibraryPath().c_str());
    Script.Charset = CHARSET_BIG5;
    const QXIniPlus request{{"X", {QXProperty("TEXT=big5")}}};
    const auto expect = [this](const QXIniPlus& reply, const char* call, bool converted) {
        EXPECT_EQ(Script.Calls.back(), call);
        EXPECT_THAT(Script.LastXml, HasSubstr(converted ? "gb23" : "big5")) << call;
        EXPECT_EQ(reply.GetValue("Z", "TEXT"), converted ? "big5" : "gb23") << call;
    };
    expect(Com.CommString("F", request, 1), "Ordinal3|F|1", true);
    expect(Com.CommLogin("F", request, 2), "Ordinal5|F|2", true);
    expect(Com.CommCertLogin("F", request, 3), "Ordinal6|F|3", true);
    expect(Com.CommCertLoginNew("a", "b", "F", request, 4), "Ordinal18|F|4|a|b", true);
    expect(Com.CommLogoff("F", request, 5), "Ordinal7|F|5", false);
    expect(Com.CommCheckUser("a", "b", "F", request, 7), "Ordinal13|a|b|F|7", false);
}

// The language library changes the script, and this side the characters that it cannot give back in as many bytes.
TEST_F(TQXComTest, UnderBig5TheEuroSignIsConvertedAndAByteThatIsNoCharacterBecomesAWideQuestionMark)
{
    const std::string language = Host.Home.Path("Bin\\ldb.dll");
    TDLLWrapper::LoadDLL(language.c_str());
    FindFunction<int(int)>(LoadLibrary(language), "SetCurrentLanguage")(CHARSET_BIG5);
    const std::pair<std::string, std::string> cases[] = {
        {"报表"_gbk + "\x80", "報表€"_big5},
        {"\x80"
         "100\xFF" +
             "元"_gbk,
         "€100？元"_big5},
        {"\x80\x80", "€€"_big5},
        {"a\xFF", "a？"_big5},
    };
    const ScopedCodePage client(CODE_PAGE_BIG5);
    for (const auto& [gbk, big5] : cases) {
        // As the back end sends it, which may hold a byte that is no character.
        Script.Reply = ReplyWith("ERRCOD=0000000");
        Script.Reply.replace(Script.Reply.find("gb23"), 4, gbk);
        EXPECT_EQ(Com.CommString("F", {}).GetValue("Z", "TEXT"), big5);
    }

    Com.CommString("F", {{"X", {{{"TEXT", "價格€"_big5}}}}});
    EXPECT_THAT(Script.LastXml, HasSubstr("价格"_gbk + "\x80"));
}

// A long request goes to the language library a piece at a time and is converted as it would be whole: its pieces end
// where no character does with its second byte, whichever byte of a long run of characters a fixed size would cut at,
// and a character that changes its length after the first piece leaves the rest to be converted whole.
TEST_F(TQXComTest, UnderBig5ALongRequestIsConvertedAsAWhole)
{
    const std::string language = Host.Home.Path("Bin\\ldb.dll");
    TDLLWrapper::LoadDLL(language.c_str());
    FindFunction<int(int)>(LoadLibrary(language), "SetCurrentLanguage")(CHARSET_BIG5);
    const ScopedCodePage client(CODE_PAGE_BIG5);
    QXString big5;
    QXString gbk;
    while (big5.size() < 1'200'000) {
        big5 += "價格銀行"_big5;
        gbk += "价格银行"_gbk;
    }
    const std::pair<QXString, QXString> cases[] = {{big5 + ";€"_big5, gbk + ";\x80"},
                                                   {"x" + big5 + ";", "x" + gbk + ";"}};
    for (const auto& [value, converted] : cases) {
        Com.CommString("F", {{"X", {{{"TEXT", value}}}}});
        QXIniPlus sent;
        ASSERT_TRUE(XmlToIniPlus(Script.LastXml, sent, CODE_PAGE_GBK));
        EXPECT_TRUE(sent.GetValue("X", "TEXT") == converted) << value.substr(0, 1);
    }
}

TEST_F(TQXComTest, FilesAndOtherCallsPassTheirArgumentsAndResults)
{
    Script.Reply = std::string("A=1\0B", 5);
    char context[] = "context";
    QXString first;
    QXString second;
    EXPECT_TRUE(Com.InitCom(context, true, "t") && Com.DownloadProp() && Com.InitThreadGlobalData(9) &&
                Com.TestCom("TEST"));
    Com.GetFile("name", first);
    EXPECT_EQ(first, Script.Reply);
    EXPECT_EQ(Com.UploadAttachFile("a", "b"), "A=1");
    Com.DownloadAttachFile("id", second, first);
    EXPECT_EQ(std::tie(second, first), std::tuple(Script.Reply, "id"));
    QXProperty info;
    Com.GetComInfo(info);
    EXPECT_EQ(info, QXProperty("A=1"));
    EXPECT_THAT(Script.Calls, ElementsAre("Ordinal1|context|1|t", "Ordinal12", "Ordinal14|9", "Ordinal17|TEST",
                                          "Ordinal11|name|0", "Ordinal9|a|b", "Ordinal8|id"));
}

TEST_F(TQXComTest, AnExtendedRequestSucceedsWithZero)
{
    QXString result;
    const auto request = [&] { Com.RequestExt(true, 2, "a", "b", "c", "d", "e", "f", result); };
    Script.Reply = "refused";
    EXPECT_EQ(FailureOf(request), "refused");
    Script.Reply = "done";
    Script.CommResult = 0;
    request();
    EXPECT_EQ(result, "done");
    EXPECT_EQ(Script.Calls.back(), "Ordinal15|1|2|a|b|c|d|e|f");
}

TEST_F(TQXComTest, DoesWithoutTheReleaseFunction)
{
    CopyWithout(ScriptedLibraryPath(), "Ordinal4", Host.Home.Path("keeping.so"));
    ModuleHandle keeping = LoadLibrary(Host.Home.Path("keeping.so"));
    ScriptOf(keeping).Reply = Script.Reply;
    EXPECT_TRUE(TQXCom(keeping, "App").CommString("F", {}).HasSection("Z"));
    EXPECT_EQ(ScriptOf(keeping).BuffersOut.size(), 1U);
}

} // namespace
} // namespace qx
