/*
 * Checks the libraries behind the host through the functions that callers use: sealed files, texts
 * and their conversion, error boxes, the print preview and the log. These functions take no host,
 * so each test keeps a StandInHost alive while it calls them. Encodings need care when a case is
 * added: literals marked _gbk or _big5 are bytes in that code page, plain ones are UTF-8, and an
 * expected value must be in the encoding that the call returns. Log lines, boxes and the preview
 * are compared as UTF-8.
 */
#include "common/Messages.h"
#include "common/Translation.h"
#include "host/QXCrypt.h"
#include "host/abi/LanguageLibrary.h"
#include "host/output/PrintListReport.h"
#include "standin/Layout.h"
#include "support/host/StandInHost.h"

#include <QImage>

namespace qx::standin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(CipherLibrary, ReadsBackOnlyWhatItWroteUnchanged)
{
    const StandInHost host;
    const QXString file = host.Home.Path("secret");
    // An empty text, and one with a zero byte inside. The length 14 is given because the literal
    // would otherwise be taken to end at that byte.
    for (const QXString& text : {QXString(), QXString("a\0b plain text", 14)}) {
        ASSERT_TRUE(WriteEncryptFile(file, text));
        // Starts with other content, so that reading the empty text shows that the variable really
        // was overwritten.
        QXString read = "unread";
        EXPECT_TRUE(ReadEncryptFile(file, read));
        EXPECT_EQ(read, text);
    }

    const std::string sealed = ReadFile(file).value();
    // The file still holds the second text of the loop. The forgeries made from it are an empty
    // file, one cut by four characters and three with a single character changed: the first, the
    // middle one and one near the end.
    std::vector<std::string> forgeries{"", sealed.substr(0, sealed.size() - 4)};
    for (const std::size_t position : {std::size_t{0}, sealed.size() / 2, sealed.size() - 5}) {
        forgeries.push_back(sealed);
        // An A becomes a B and anything else becomes an A, so the character is certain to differ
        // from the one it replaces.
        forgeries.back()[position] = sealed[position] == 'A' ? 'B' : 'A';
    }
    const std::string otherKey = host.Home.Path("other.key");
    Cipher::CreateKey(otherKey);
    // Intact in itself, but sealed with another key.
    forgeries.push_back(Cipher(otherKey).Seal("text"));

    for (const std::string& forgery : forgeries) {
        ASSERT_TRUE(WriteFile(file, forgery));
        QXString read;
        EXPECT_FALSE(ReadEncryptFile(file, read)) << forgery;
    }
}

TEST(LanguageLibrary, FillsParametersAndLeavesUnknownKeys)
{
    const StandInHost host;
    // A key is a code followed by parameters, each led by " ;", which fill the text in order: 户名
    // and 2 become the name and the number in the first case. 100%1 must come through as given,
    // although it looks like a placeholder. A key that is no known code returns unchanged, even if
    // it begins with one, as in "BLCMN01 is a code".
    const struct {
        std::string Key;
        int Charset;
        std::string Text;
    } cases[] = {
        {"BLBTP03  ;户名 ;2"_gbk, CHARSET_GB, "户名太短，还差2个字节。"_gbk},
        {"BLBTP01  ;許可"_big5, CHARSET_BIG5, "許可不能為空。"_big5},
        {"BLXPP10  ;3 ;100%1", CHARSET_ENGLISH, "Field 100%1 of record 3 holds an invalid character."},
        {"BLBTP01  ;", CHARSET_ENGLISH, "The field must not be empty."},
        {"SYS0002  ;X", CHARSET_ENGLISH, "The back end has no function X."},
        {"comCode", CHARSET_GB, "comCode"},
        {"BLCMN01 is a code", CHARSET_GB, "BLCMN01 is a code"},
    };
    for (const auto& [key, charset, text] : cases) {
        EXPECT_EQ(TDLLWrapper::GetString(key, charset, false), text);
    }
    EXPECT_EQ(GetKind5CodeText("BLCMN01"), "BLCMN01");
}

TEST(LanguageLibrary, ConvertsAtEqualLength)
{
    const StandInHost host;
    // Both encodings take two bytes for a Chinese character, which keeps the length. The
    // simplified 发 has two traditional forms and the word decides: 髮 in 頭髮, 發 in 發送. Я gives way
    // to a question mark of two bytes, a stray single byte to one of one byte, and the quote after
    // an incomplete character is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"a=数据上报<1>"_gbk, "a=數據上報<1>"_big5},
        {"头发 发送"_gbk, "頭髮 發送"_big5},
        {"开启"_gbk, "開啟"_big5},
        {"上Я报"_gbk, "上？報"_big5},
        {"\x80 \xB0\"\xB0", "? ?\"?"},
    };
    for (const auto& [gbk, big5] : cases) {
        EXPECT_EQ(TDLLWrapper::GB2Big5(gbk), big5);
    }
    EXPECT_EQ(TDLLWrapper::Big52GB("數據上報"_big5), "数据上报"_gbk);
    EXPECT_EQ(TDLLWrapper::GetMappedString("不上报"_gbk, CHARSET_BIG5), "不上報"_big5);
    // For English the text stays as it is, in GBK.
    EXPECT_EQ(TDLLWrapper::GetMappedString("不上报"_gbk, CHARSET_ENGLISH), "不上报"_gbk);
}

TEST(LanguageLibrary, GivesWindowTextsAndImagesByName)
{
    const StandInHost host(TRADITIONAL_CHINESE);
    host.SetWindowTexts("TSampleFrm", "[btnQuery]\n"
                                      "property=Hint ;zh-CN=提示 ;zh-TW=說明 ;en=Hint\n"
                                      "property=Caption ;zh-CN=查询 ;zh-TW=查詢 ;en=Query\n");
    // Of each line only the text in the current language remains, in Big5, and the section name is
    // added to each record as its control.
    const QXIniPlus expected{{"btnQuery",
                              {{{"control", "btnQuery"}, {"property", "Hint"}, {"content", "說明"_big5}},
                               {{"control", "btnQuery"}, {"property", "Caption"}, {"content", "查詢"_big5}}}}};
    EXPECT_EQ(TDLLWrapper::GetVCLString("TSampleFrm"), expected);
    EXPECT_TRUE(TDLLWrapper::GetVCLString("TUnknownFrm").empty());
    // A name with path parts finds nothing, even though it ends in the name of a window that has
    // texts.
    EXPECT_TRUE(TDLLWrapper::GetVCLString("..\\Quorant\\TSampleFrm").empty());

    std::array<char, 4096> image{};
    int size = 0;
    ASSERT_EQ(TDLLWrapper::GetImage("DEFAULT", CHARSET_BIG5, abi::language::IMAGE_32, image, &size), 0);
    // Only the first size bytes of the buffer belong to the image; the rest is still zero.
    EXPECT_EQ(QImage::fromData(QByteArrayView(image.data(), size)).size(), QSize(32, 32));
    EXPECT_NE(TDLLWrapper::GetImage("UNKNOWN", CHARSET_BIG5, abi::language::IMAGE_32, image, &size), 0);
}

// ASSERT_TRUE leaves only this function, so the caller goes on with the next file after one that
// cannot be loaded.
void ExpectEveryLanguage(const std::filesystem::path& file)
{
    QXIniPlus sections;
    ASSERT_TRUE(sections.LoadFromFile(AnsiPath(file)));
    for (const auto& [name, records] : sections) {
        for (const QXProperty& record : records) {
            for (const Language& language : LANGUAGES) {
                // The conversion fails if the code page lacks a character, for example when a
                // simplified form has slipped into the Big5 text.
                EXPECT_TRUE(record.HasKey(language.Tag) &&
                            TryUtf8ToAnsi(record.ValueView(language.Tag), language.CodePage))
                    << file.filename() << ", " << language.Tag << ": " << record.ToString();
            }
        }
    }
}

TEST(LanguageLibrary, HasEveryTextInEveryLanguageAndItsCodePage)
{
    const StandInHost host;
    int files = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(NativePath(host.Home.Path(layout::LANGUAGE)))) {
        if (file.path().extension() == ".INI") {
            ExpectEveryLanguage(file);
            ++files;
        }
    }
    // Without this the test would pass without having looked at a single file, for instance if the
    // extension were spelled differently.
    EXPECT_GT(files, 0);
}

TEST(CommonLibrary, ShowsAnErrorReplyWithItsDetail)
{
    StandInHost host;
    // The lines are a mark, the code, the message and then the details. In the box the mark is
    // gone and the code stands in brackets after the message.
    ShowErrorMessage("%SERVER%\r\nABC0001\r\n余额不足\r\n账户1\r\n账户2"_gbk);
    ASSERT_EQ(host.Boxes.Shown.size(), 1U);
    EXPECT_EQ(host.Boxes.Shown[0].Text, "余额不足 (ABC0001)\r\n账户1\r\n账户2");
    EXPECT_EQ(host.Boxes.Shown[0].Caption, "错误");
}

TEST(CommonLibrary, PreviewsAListAsPlainText)
{
    const StandInHost host;
    // The second record has no value for column 1 and must leave an empty cell there, or 2.00
    // would move under the wrong heading. The tags in the first cell are to appear as text, not as
    // bold print.
    PrintListReport({{{"1", "<b>甲</b>"_gbk}, {"2", "1.00"}}, {{"2", "2.00"}}}, "1=户名 ;2=金额"_gbk, "list",
                    "支付明细"_gbk, "合计 3.00"_gbk);
    EXPECT_THAT(StandInHost::TakePrintPreview(), ElementsAre("支付明细", StartsWith("打印时间: "), "户名", "金额",
                                                             "<b>甲</b>", "1.00", "", "2.00", "合计 3.00"));
}

TEST(ServiceLibrary, LogsInUtf8)
{
    const StandInHost host(TRADITIONAL_CHINESE);
    WriteInfoLog("啟動\r\nmore"_big5);
    WriteErrorLog("failed");
    // The line break stays inside its entry, so two calls give two entries and not three.
    EXPECT_THAT(host.LogLines(), ElementsAre("INFO 啟動\r\nmore", "ERROR failed"));
}

} // namespace
} // namespace qx::standin
