// Sets up and inspects the reporting data of the stand-in back end directly, so that nothing shows in its journal.
// All texts are GBK, and codes are not translated. Dates are "yyyy-mm-dd" and default to the accounting date.
#pragma once

#include "standin/backend/BackEnd.h"
#include "standin/backend/report/FileRecords.h"
#include "standin/backend/report/Payments.h"
#include "standin/backend/report/ReportFunctions.h"
#include "standin/backend/report/Samples.h"
#include "standin/backend/report/Settings.h"

namespace qx {

class ReportData {
public:
    explicit ReportData(standin::BackEnd& backEnd) : FBackEnd(backEnd) {}

    // The sample configuration, with some entries changed.
    void Configure(const standin::FtpAccount& ftp, const QXProperty& changes = {})
    {
        SetConfiguration(Changed(standin::SampleConfiguration(ftp), changes));
    }

    // An empty record leaves the back end without a configuration.
    void SetConfiguration(const QXProperty& configuration)
    {
        FBackEnd.WithData([&](standin::Database& data, const standin::Cipher& secrets) {
            standin::SaveConfiguration(data, secrets, configuration);
        });
    }

    QXProperty Configuration()
    {
        QXProperty configuration;
        FBackEnd.WithData([&](standin::Database& data, const standin::Cipher& secrets) {
            configuration = standin::LoadConfiguration(data, secrets);
        });
        return configuration;
    }

    // Before the day's first synchronisation. With 0 there are only the payments of Settle.
    void SetSampleCount(int count) { Call(standin::SetSamplePaymentCount, count); }
    void SetDayEndRunning(bool running) { Call(standin::SetDayEndRunning, running); }

    // A large sample payment with some entries changed; queries show it after a synchronisation. Returns its DTANBR.
    QXString Settle(const QXProperty& changes = {})
    {
        return Call(standin::SettlePayment, Changed(standin::SamplePayment(standin::AccountingDate(), 0), changes));
    }

    void Synchronise(const QXString& date = standin::AccountingDate()) { Call(standin::SynchroniseDay, date); }

    // Marks a synchronised payment as not to be reported.
    void Exclude(const QXString& number) { Call(standin::SetPaymentCode, number, standin::TO_BE_REPORTED, "N"); }

    void StoreFile(const QXProperty& record)
    {
        FBackEnd.WithData(
            [&](standin::Database& data, const standin::Cipher&) { standin::StoreFileRecord(data, record); });
    }

    QXPropertyVector Payments(const QXString& date = standin::AccountingDate())
    {
        return Call(standin::LargePayments, date, QXProperty());
    }

    QXPropertyVector Totals(const QXString& date = standin::AccountingDate())
    {
        return Call(standin::DailyTotals, date, QXProperty());
    }

    QXPropertyVector Files() { return Call(standin::FileRecords, QXProperty()); }

    // How often the back end was sent each file record's key to store, whether it stored it or not.
    std::map<std::string, int> FileKeysSent() const
    {
        std::map<std::string, int> counts;
        for (const QXString& key : FBackEnd.ServedKeys("JRFILEUP")) {
            ++counts[key];
        }
        return counts;
    }

private:
    static QXProperty Changed(QXProperty record, const QXProperty& changes)
    {
        for (const auto& [key, value] : changes) {
            record.SetValue(key, value);
        }
        return record;
    }

    template <typename Result, typename... Parameters, typename... Arguments>
    Result Call(Result (*function)(standin::Database&, Parameters...), const Arguments&... arguments)
    {
        if constexpr (std::is_void_v<Result>) {
            FBackEnd.WithData([&](standin::Database& data, const standin::Cipher&) { function(data, arguments...); });
        } else {
            Result result;
            FBackEnd.WithData(
                [&](standin::Database& data, const standin::Cipher&) { result = function(data, arguments...); });
            return result;
        }
    }

    standin::BackEnd& FBackEnd;
};

// One key's value in each record: EXPECT_THAT(Column(data.Payments(), "UPLFLG"), Each("02")).
inline std::vector<std::string> Column(const QXPropertyVector& records, std::string_view key)
{
    std::vector<std::string> values;
    for (const QXProperty& record : records) {
        values.emplace_back(record.ValueView(key));
    }
    return values;
}

} // namespace qx
