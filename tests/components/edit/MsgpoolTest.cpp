#include "components/edit/Msgpool.h"

#include "support/ScopedCodePage.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Msgpool, GivesEachLanguageInItsOwnCodePage)
{
    const ScopedCodePage traditional(CODE_PAGE_BIG5);
    EXPECT_EQ(GetMsgByCode("VZCOM01", ltAnsi), " shall not be empty");
    EXPECT_EQ(GetMsgByCode("VZCOM01", ltGB), "不能为空"_gbk);
    EXPECT_EQ(GetMsgByCode("VZCOM01", ltBIG5), "不能為空"_big5);
    EXPECT_EQ(PooledText("QXCOM54", ltGB), "日期只能由8位数字组成，格式为'yyyymmdd'！");
    EXPECT_EQ(PooledText("QXCOM54", ltBIG5), "日期只能由8位數字組成，格式為'yyyymmdd'");
}

TEST(Msgpool, UnknownCodesAndLanguages)
{
    EXPECT_EQ(GetMsgByCode("VZCOM06", ltGB), "");
    EXPECT_EQ(GetMsgByCode("vzcom01", ltAnsi), "");
    EXPECT_EQ(GetMsgByCode("VZCOM01", 3), "unknown message code:VZCOM01");
    EXPECT_EQ(GetMsgByCode("VZCOM01", -1), "unknown message code:VZCOM01");
}

// A character that a code page lacks would turn into "?", which only the list of illegal characters holds.
TEST(Msgpool, EveryTextSurvivesItsCodePage)
{
    for (const TLanguageType language : {ltAnsi, ltGB, ltBIG5}) {
        int found = 0;
        for (int number = 1; number <= 69; ++number) {
            const QString code = QString::asprintf("%sCOM%02d", number == 54 || number == 55 ? "QX" : "VZ", number);
            const QString text = PooledText(code.toStdString(), language);
            found += text.isEmpty() ? 0 : 1;
            EXPECT_EQ(text.count('?'), number == 2 ? 1 : 0) << text.toStdString();
        }
        EXPECT_EQ(found, 65);
    }
}

} // namespace
} // namespace qx
