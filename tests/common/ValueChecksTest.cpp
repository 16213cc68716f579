#include "common/ValueChecks.h"

#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

void ExpectCode(int type, std::string_view code, std::initializer_list<std::string> values)
{
    for (const std::string& value : values) {
        EXPECT_EQ(CheckValueByType(value, type), code) << "for '" << AnsiToUtf8(value) << "' of type " << type;
    }
}

TEST(ValueChecks, AmountsAndRates)
{
    ExpectCode(ttCurrency, "", {"", ".5", "-0.5", "1,2,34.50", "1,234,567,890,123.45"});
    ExpectCode(ttCurrency, "BLPUB03", {"12345678901234", "1.234", "+-1", "1a"});
    ExpectCode(ttInterestRate, "", {"", ".", "-1234.1234567", "1-2"});
    ExpectCode(ttInterestRate, "BLPUB17", {"12345", ".12345678", "+1", "1.2.3"});
}

TEST(ValueChecks, DatesAndTimes)
{
    ExpectCode(ttDate, "", {"19000101", "20000229", "99991231"});
    ExpectCode(ttDate, "BLPUB04", {"", "18991231", "19000229", "2024-01-05", "2024011x"});
    ExpectCode(ttTime, "", {"235959"});
    ExpectCode(ttTime, "BLPUB05", {"", "240000", "12:00:00"});
    ExpectCode(ttDateTime, "", {"20240229235959"});
    ExpectCode(ttDateTime, "BLPUB16", {"2024022923595", "2024022923595x"});
    ExpectCode(ttDateTime, "BLPUB04", {"20241301250000"});
    ExpectCode(ttDateTime, "BLPUB05", {"20241201250000"});
}

TEST(ValueChecks, Passwords)
{
    ExpectCode(ttPassword, "", {"34567890", "11111112", "121212121212121212"});
    ExpectCode(ttPassword, "BLPUB18", {"", "1111111", "abcdefgh"});
    ExpectCode(ttPassword, "BLPUB07", {"11111111", "12345678", "987654321"});
}

TEST(ValueChecks, NumbersAndAddresses)
{
    ExpectCode(ttAccountNo, "", {"", "aZ09*-"});
    ExpectCode(ttAccountNo, "BLPUB14", {"1 2", "账"_gbk});
    ExpectCode(ttMobilePhone, "", {"98765432", "123456789012345"});
    ExpectCode(ttMobilePhone, "BLPUB09", {"1234567", "1234567890123456", "+8612345678"});
    ExpectCode(ttEmail, "", {"a@.", std::string(31, 'a') + "@b.c"});
    ExpectCode(ttEmail, "BLPUB11", {"", "@b.c", "a.b@", "a@b@c.d", "a.b@c", std::string(32, 'a') + "@b.c"});
}

TEST(ValueChecks, BankNamesInEitherForm)
{
    ExpectCode(ttBankName, "", {"某银行总部"_gbk, "农村信用社"_gbk, "省联社"_gbk, "合作金庫"_big5, "信託"_big5});
    ExpectCode(ttBankName, "BLPUB12", {"", "Bank", "财务公司"_gbk});
}

TEST(ValueChecks, OtherTypesAcceptAnything)
{
    for (const int type : {-1, 0, 1, 2, 3, 4, 12, 16, 17, 18}) {
        ExpectCode(type, "", {"", "#?!"});
    }
}

TEST(ValueChecks, OnlyARefusalTouchesTheCode)
{
    QXString code = "earlier";
    EXPECT_TRUE(CheckCurrency("1", code));
    EXPECT_EQ(code, "earlier");
    EXPECT_FALSE(CheckCurrency("", code));
    EXPECT_EQ(code, "BLPUB03");
}

TEST(ValueChecks, CharacterTests)
{
    EXPECT_TRUE(IsDigitChar('9') && IsLetterChar('z') && IsChineseChar(128));
    EXPECT_FALSE(IsDigitChar('9' + 256) || IsLetterChar('[') || IsChineseChar(127) || IsChineseChar(-80));
    EXPECT_TRUE(IsExtraChar('-', "*-"));
    EXPECT_FALSE(IsExtraChar('\0', ""));
    EXPECT_TRUE(IsSwiftText("aZ9 \r\n'()+,-./:?"));
    EXPECT_FALSE(IsSwiftText("a_b"));
}

} // namespace
} // namespace qx
