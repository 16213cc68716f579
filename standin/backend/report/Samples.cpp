/*
 * Makes up payments from fixed lists and an index, with no randomness, so a date and index give
 * the same payment each time. SetUpSamples stores the wanted count and perhaps a configuration,
 * once for a database. SettleSamplePayments later uses that count to fill a date through
 * SettlePayment, and remembers the date in its own table.
 */
#include "standin/backend/report/Samples.h"

#include "platform/system/CodePage.h"
#include "standin/backend/report/Payments.h"
#include "standin/backend/report/Settings.h"

#include <array>

namespace qx::standin {
namespace {

struct Business {
    const char* Payee;
    const char* Use;
    const char* Explanation;
    const char* Remark;
    const char* Source;
    const char* Subtype;
};

constexpr std::array PAYERS = {"示例集团有限公司", "示例集团能源有限公司", "示例集团建设有限公司"};

constexpr auto BUSINESSES = std::to_array<Business>({
    {"样本重型机械有限公司", "设备采购", "发电机组进度款", "", "01", "01"},
    {"样本路桥工程有限公司", "工程款", "二期工程结算款", "已经董事会批准", "01", "01"},
    {"示例集团财务有限公司", "资金归集", "上划当日资金", "", "01", "02"},
    {"样本钢铁贸易有限公司", "原料采购", "承兑汇票到期", "", "02", "04"},
    {"样本人力资源有限公司", "职工薪酬", "本月工资及奖金", "", "01", "03"},
    {"样本融资租赁有限公司", "偿还债务", "租赁本金及利息", "按季支付", "01", "01"},
    {"样本港口物流有限公司", "运输费用", "年度运费结算", "", "02", "04"},
});

constexpr std::array SMALL_AMOUNTS = {"86400.00", "1275300.50", "4980000.00"};

// The literals are UTF-8, while the records hold GBK.
QXString Gbk(std::string_view text)
{
    return Utf8ToAnsi(text, CODE_PAGE_GBK);
}

// Between 20 and 180 million, in no order.
QXString LargeAmountOf(int index)
{
    constexpr std::int64_t LOWEST_CENTS = 2'000'000'000;
    constexpr std::int64_t RANGE = 16'000'000'000;
    constexpr std::int64_t STRIDE = 6'180'339'887;
    QXString digits = std::to_string(LOWEST_CENTS + STRIDE * (index + 1) % RANGE);
    digits.insert(digits.end() - 2, '.');
    return digits;
}

} // namespace

QXProperty SampleConfiguration(const FtpAccount& ftp)
{
    return {
        {"COMCOD", "A001"},        {"COMNAM", Gbk(PAYERS.front())},
        {"DTACOP", "1000"},        {"SUMLVL", DEFAULT_LARGE_AMOUNT},
        {"FTPADR", ftp.Host},      {"FTPPOT", ftp.Port},
        {"USRNAM", ftp.User},      {"PSWORD", ftp.Password},
        {"FTPDIR", ftp.Directory}, {"FILTYP", "01;02"},
        {"OPNFLG", "01"},          {"UPLTIM", "180000"},
        {"UPLDAT", "01"},          {"AUTCUP", "0"},
        {"EXDLIM", "Y"},
    };
}

void SetUpSamples(Database& data, const Cipher& secrets, const SampleChoices& choices)
{
    // The stored count doubles as the mark that set-up is done. A count of zero is stored too, so
    // it also prevents a second set-up.
    if (HasSamplePaymentCount(data)) {
        return;
    }
    SetSamplePaymentCount(data, choices.PaymentCount);
    if (choices.Ftp) {
        SaveConfiguration(data, secrets, SampleConfiguration(*choices.Ftp));
    }
}

QXProperty SamplePayment(std::string_view date, int index)
{
    // Three payers and seven businesses have no common factor, so all 21 pairs occur before one
    // repeats.
    const Business& business = BUSINESSES[index % BUSINESSES.size()];
    return {
        {"DTADAT", date},
        {"PAYNAM", Gbk(PAYERS[index % PAYERS.size()])},
        {"RECNAM", Gbk(business.Payee)},
        {"PAYAMT", LargeAmountOf(index)},
        {"AMTUSE", Gbk(business.Use)},
        {"USEEXP", Gbk(business.Explanation)},
        {"REMARK", Gbk(business.Remark)},
        {"DTASRC", business.Source},
        {"BURTYP", business.Subtype},
    };
}

void CreateSampleTable(Database& data)
{
    data.ExecuteScript("CREATE TABLE IF NOT EXISTS sampled_dates (date TEXT PRIMARY KEY)");
}

void SettleSamplePayments(Database& data, std::string_view date)
{
    const int count = SamplePaymentCount(data);
    // The count is tested first, so a date is not used up while samples are turned off. The insert
    // both tests and marks the date: no new row means that it has had its samples.
    if (count <= 0 || data.Execute("INSERT OR IGNORE INTO sampled_dates VALUES (?)", {date}) == 0) {
        return;
    }
    int index = 0;
    while (index < count) {
        SettlePayment(data, SamplePayment(date, index++));
    }
    // The index runs on from the large payments: with a count of 10, the small ones are made from
    // 10, 11 and 12, and only their amount is replaced.
    for (const char* amount : SMALL_AMOUNTS) {
        QXProperty payment = SamplePayment(date, index++);
        payment.SetValue("PAYAMT", amount);
        SettlePayment(data, payment);
    }
}

} // namespace qx::standin
