#include "common/TDLLWrapper.h"

#include "common/Translation.h"
#include "platform/ui/graphics/Graphic.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"

#include <QtEndian>

namespace qx {
namespace {

using testing::ElementsAre;

std::string Fields(std::initializer_list<std::string_view> texts)
{
    std::string bytes;
    for (const std::string_view text : texts) {
        std::string count(sizeof(quint32), '\0');
        qToLittleEndian<quint32>(text.size(), count.data());
        bytes.append(count).append(text);
    }
    return bytes;
}

class ScriptedLanguage : public testing::Test {
protected:
    ScriptedLanguage() { TDLLWrapper::LoadDLL(ScriptedLibraryPath().c_str()); }
    ~ScriptedLanguage() override
    {
        EXPECT_EQ(Script.BuffersOut.size(), 0U);
        TDLLWrapper::UnloadDLLs();
    }

    LibraryScript& Script = FreshScriptOf(LoadLibrary(ScriptedLibraryPath()));
};

TEST(TDLLWrapper, WithoutTheLibraryOnlyWhatNeedsItThrows)
{
    TDLLWrapper::UnloadDLLs(); // which a host's start leaves loaded
    EXPECT_EQ(FailureOf([] { TDLLWrapper::LoadDLLs(nullptr); }), "appName is NULL at TDLLWrapper::LoadDLLs.");
    EXPECT_EQ(FailureOf([] { TDLLWrapper::GetString("plain", false); }),
              "Get function address failed for GetCurrentCharset in LDB.");
    EXPECT_EQ(FailureOf([] { TDLLWrapper::GetString("BLCMN01", CHARSET_GB, false); }),
              "Get function address failed for GetString in LDB.");
    EXPECT_EQ(TDLLWrapper::GetString("plain", CHARSET_GB, false), "plain");
    EXPECT_EQ(TDLLWrapper::GetMappedString("plain", CHARSET_GB), "plain");
}

TEST(TDLLWrapper, LoadsAKnownIconAndLeavesItForAnUnknownName)
{
    const StandInHost host;
    TIcon icon;
    EXPECT_EQ(TDLLWrapper::LoadIcon("DEFAULT", 1, icon), 0);
    EXPECT_NE(TDLLWrapper::LoadIcon("UNKNOWN", 2, icon), 0);
    EXPECT_EQ(icon.Width(), 16);
}

TEST_F(ScriptedLanguage, OnlyCodesAreLookedUpByKindAndWithTheFlagInverted)
{
    EXPECT_EQ(GetCodeText("BLCMN0"), "BLCMN0");
    EXPECT_EQ(GetCodeText("BLCMN012"), "BLCMN012");
    EXPECT_EQ(GetCodeText("BLBTP01  ;x", false), "BLBTP01  ;x");
    Script.Reply = "text";
    EXPECT_EQ(TranslateText("BLCMN01", true), "text");
    EXPECT_EQ(GetKind5CodeText("SYS0001", true), "text");
    EXPECT_THAT(Script.Calls, ElementsAre("GetString|BLBTP01  ;x|936|1|1", "GetString|BLBTP01  ;x|936|5|1",
                                          "GetString|BLCMN01|936|1|0", "GetString|SYS0001|936|5|0"));
}

TEST_F(ScriptedLanguage, FailuresFallBackOrThrow)
{
    EXPECT_EQ(TDLLWrapper::GetMappedString("gb23", CHARSET_GB), "gb23");
    EXPECT_EQ(TDLLWrapper::GetMappedString("gb23", CHARSET_ENGLISH), "gb23");
    EXPECT_EQ(TDLLWrapper::GetMappedString("gb23", CHARSET_BIG5), "big5");
    EXPECT_THAT(Script.Calls, ElementsAre("GetMappedString|gb23|437", "GetMappedString|gb23|950"));

    Script.LanguageResult = 1;
    EXPECT_EQ(TDLLWrapper::Big52GB("big5"), "");
    Script.Charset = 0;
    EXPECT_EQ(FailureOf(TDLLWrapper::GetCurrentCharset), "Get current charset failed.");
}

TEST_F(ScriptedLanguage, WindowTextsStopAtTheFirstRecordThatIsCutShort)
{
    const std::string whole = Fields({"btn", "Hint", "", "btn", "Caption", "OK"});
    const std::string last = Fields({"lbl", "Caption", "Name"});
    for (std::size_t length = 0; length < last.size(); ++length) {
        Script.Reply = whole + last.substr(0, length);
        EXPECT_EQ(TDLLWrapper::GetVCLString("TFrm").ToString(),
                  "[btn]\r\ncontent= ;control=btn ;property=Hint\r\ncontent=OK ;control=btn ;property=Caption\r\n");
    }
    EXPECT_EQ(Script.Calls.back(), "GetVCLString|Quorant|936|TFrm");

    Script.Reply = std::string(8, '\xFF');
    EXPECT_TRUE(TDLLWrapper::GetVCLString("TFrm").empty());
}

TEST_F(ScriptedLanguage, AnOverLargeImageIsRefused)
{
    Script.Reply.assign((1 << 20) + 1, 'x');
    TIcon icon;
    EXPECT_NE(TDLLWrapper::LoadIcon("HUGE", 1, icon), 0);
    EXPECT_TRUE(icon.Empty());
}

} // namespace
} // namespace qx
