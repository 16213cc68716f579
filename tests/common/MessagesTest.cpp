/*
 * Checks what the message functions put on screen, for plain texts, message codes and back-end
 * replies that begin with "%SERVER%". The host records each box as text, caption and type instead
 * of showing it, and its language decides the translations expected.
 */
#include "common/Messages.h"

#include "support/host/StandInHost.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Messages, CodesAreTranslatedButOnlyInformationIsMapped)
{
    StandInHost host(TRADITIONAL_CHINESE);
    // Simplified text in GBK comes out in traditional characters here. The error texts below are
    // given in Big5 because they are not mapped.
    ShowInfoMessage("数据上报"_gbk);
    ShowInfoMessage("RPPDC06", "标题"_gbk);
    ShowErrorMessage("RPPDC06");
    ShowErrorMessage("數據上報"_big5, "BLCMN00");
    ShowErrorMessage("%SERVER%\r\nonly\r\nthree", "標題"_big5);
    EXPECT_THAT(host.Boxes.Shown,
                ElementsAre(FieldsAre("數據上報", "提示", 64), FieldsAre("尚未設定報表目錄。", "標題", 64),
                            FieldsAre("尚未設定報表目錄。", "錯誤", 16), FieldsAre("數據上報", "提示", 16),
                            FieldsAre("%SERVER%\r\nonly\r\nthree", "標題", 16)));
}

TEST(Messages, WithoutACommonLibraryAnErrorReplyIsShownLineByLine)
{
    StandInHost host(ENGLISH);
    SetSysPropertyPtr(property::COMMON_LIBRARY, nullptr);
    // The third line lists items in brackets, each a code with an optional parameter after ";".
    // Stray brackets are skipped, a missing last one is forgiven, and "[SYS0005  ;p]" loses its
    // spaces and has p filled in.
    const std::pair<std::string, std::string> cases[] = {
        {"SYS0001\r\n\r\n", "SYS0001\r\nThe request is malformed.\r\n"},
        {"X\r\nm\r\n[a][b]\r\nignored", "X\r\nm\r\n[a][b]"},
        {"X\r\nm\r\n[SYS0001]][[SYS0005  ;p]", "X\r\nm\r\nThe request is malformed.\r\nThe back end failed: p"},
        {"X\r\nm\r\n[SYS0001", "X\r\nm\r\nThe request is malformed."},
        {"X\r\nm\r\n[沒有這個賬戶]", "X\r\nm\r\n沒有這個賬戶"}, // the second byte of the first character is "]"
    };
    for (const auto& [lines, shown] : cases) {
        ShowErrorMessage("%SERVER%\r\n" + Utf8ToAnsi(lines), "unused");
        // The exchange empties the record, so each case sees only its own box.
        EXPECT_THAT(std::exchange(host.Boxes.Shown, {}), ElementsAre(FieldsAre(shown, "Error", 16)));
    }
}

TEST(Messages, WhatTheCommonLibraryThrowsIsShown)
{
    StandInHost host;
    QXIniPlus request{{"COMMAND", {QXProperty("COMMAND=4 ;OLD=1")}}};
    QXIniPlus reply;
    EXPECT_EQ(CallCommonDll(99, request, reply), -1);
    // The command section is written anew: OLD is gone and 99 has replaced 4.
    EXPECT_EQ(request.ToString(), "[COMMAND]\r\nCOMMAND=99\r\n");
    EXPECT_THAT(host.Boxes.TakeTexts(), ElementsAre("The common library has no command 99."));

    // With a library that is not the common one, the call fails without a box.
    SetSysPropertyPtr(property::COMMON_LIBRARY, host.Host.ServiceLibrary());
    EXPECT_EQ(CallCommonDll(4, request, reply), -1);
    EXPECT_TRUE(host.Boxes.Shown.empty());
}

} // namespace
} // namespace qx
