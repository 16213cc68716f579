/*
 * Maps the function codes of the reporting windows to handlers. Serving wraps each handler: it
 * picks the request section, deals with the long values that were left in the request's text, runs
 * the handler and puts the records it returns into the reply section. The handlers check fields
 * first and then work through the payment, file and settings functions on the call's database.
 * Synchronise comes before the payment queries in a day's work, since they show only what it has
 * taken over, and it also records the date that CheckFilesExist asks about later.
 */
#include "standin/backend/report/ReportFunctions.h"

#include "standin/backend/report/Fields.h"
#include "standin/backend/report/FileRecords.h"
#include "standin/backend/report/Payments.h"
#include "standin/backend/report/Samples.h"
#include "standin/backend/report/Settings.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace qx::standin {
namespace {

constexpr char MANUAL_SYNC[] = "02";
constexpr char LARGE_PAYMENTS[] = "0001";
constexpr char DAILY_TOTALS[] = "0003";

// Stands in the place of the data date once the day's automatic report is made.
constexpr char ALREADY_REPORTED[] = "1990-01-10";

// Each of these functions reads at most one section and answers with at most one.
struct ReportCall {
    const QXPropertyVector& Input;
    Database& Data;
    const Cipher& Secrets;
    const LeftValues& Left; // of the section, for a function that reads them where they were left

    // The value of a record of the section that was left in the request's text, if it was.
    const LeftValue* LeftValueOf(std::size_t record, std::string_view key) const
    {
        const auto left =
            std::ranges::find_if(Left, [&](const LeftValue& v) { return v.Record == record && v.Key == key; });
        return left == Left.end() ? nullptr : &*left;
    }
};

using Handler = std::function<QXPropertyVector(const ReportCall&)>;
constexpr std::string_view NONE;

// Whether a function reads the long values of its section where they were left, or is given them in its records.
enum class LongValues { InRecords, Left };

// The section names are kept as views, so they must outlive the returned function; the literals in
// ReportFunctions do.
Function Serving(std::string_view requestSection, std::string_view replySection, Handler handler,
                 LongValues longValues = LongValues::InRecords)
{
    return [requestSection, replySection, handler = std::move(handler), longValues](const Call& call) {
        LeftValues left;
        std::ranges::copy_if(call.Left, std::back_inserter(left),
                             [&](const LeftValue& value) { return value.Section == requestSection; });
        // A copy of the section is made only when it has left values and the handler wants them in
        // its records. They are put back into the copy, and the list is cleared so that the
        // handler does not meet them twice. Otherwise the handler reads the call's own records,
        // and a large request is not copied.
        std::optional<QXIniPlus> whole;
        if (longValues == LongValues::InRecords && !left.empty()) {
            whole.emplace().SetSection(QXString(requestSection), call.Request.Records(requestSection));
            PutBackLeftValues(*whole, left, CODE_PAGE_GBK);
            left.clear();
        }
        const QXIniPlus& request = whole ? *whole : call.Request;
        QXPropertyVector records = handler({request.Records(requestSection), call.Data, call.Secrets, left});
        QXIniPlus reply;
        // The section is set even when the handler returned no records, so an empty answer still
        // has its section.
        if (replySection != NONE) {
            reply.SetSection(replySection, std::move(records));
        }
        return reply;
    };
}

QXPropertyVector OneValue(const char* key, const QXString& value)
{
    return {QXProperty{{key, value}}};
}

// The flag is the reverse of the state: "N" while the day-end run is going on, "Y" otherwise.
QXPropertyVector GetDayEndState(const ReportCall& call)
{
    return OneValue("STAFLG", IsDayEndRunning(call.Data) ? "N" : "Y");
}

QXPropertyVector GetConfiguration(const ReportCall& call)
{
    const QXProperty configuration = LoadConfiguration(call.Data, call.Secrets);
    // Without a saved configuration the section has no record at all, instead of one without
    // entries.
    return configuration.empty() ? QXPropertyVector() : QXPropertyVector{configuration};
}

QXPropertyVector SetConfiguration(const ReportCall& call)
{
    const QXProperty& configuration = FirstRecord(call.Input);
    // This check has to come before the save, which first deletes the old configuration. A request
    // without a record fails here and leaves the old one in place.
    RequiredText(configuration, "COMCOD");
    SaveConfiguration(call.Data, call.Secrets, configuration);
    return {};
}

// Whether the day holds a file of each type, whoever sent it: the automatic run builds no type that is held, so it
// has nothing left to do. A day without totals needs no file of them.
bool IsReported(Database& data, std::string_view date)
{
    return CountFiles(data, date, LARGE_PAYMENTS) > 0 &&
           (CountFiles(data, date, DAILY_TOTALS) > 0 || DailyTotals(data, date).empty());
}

// A manual request names its date and is always carried out. An automatic one takes the date from
// the configuration and does nothing more when that day's files are on record.
QXPropertyVector Synchronise(const ReportCall& call)
{
    const QXProperty& request = FirstRecord(call.Input);
    const bool manual = RequiredCode(request, SYNC_TYPE) == MANUAL_SYNC;
    const QXString date = manual ? RequiredDataDate(request) : AutomaticDataDate(call.Data);
    if (!manual) {
        // Stored before the check, so that CheckFilesExist looks at this date even when there is
        // nothing left to report.
        SetLastAutomaticDate(call.Data, date);
        if (IsReported(call.Data, date)) {
            return OneValue("DTADAT", ALREADY_REPORTED);
        }
    }
    SynchroniseDay(call.Data, date);
    return OneValue("DTADAT", date);
}

QXPropertyVector QueryPayments(const ReportCall& call)
{
    const QXProperty& filter = FirstRecord(call.Input);
    return LargePayments(call.Data, RequiredDataDate(filter), filter);
}

QXPropertyVector QueryTotals(const ReportCall& call)
{
    const QXProperty& filter = FirstRecord(call.Input);
    return DailyTotals(call.Data, RequiredDataDate(filter), filter);
}

QXPropertyVector QueryTransactions(const ReportCall& call)
{
    return PaymentTransactions(call.Data, RequiredText(FirstRecord(call.Input), "DTANBR"));
}

// The field is captured by value, so the setter does not depend on the caller's object. Every
// record of the section is handled; a Refusal at a later one fails the whole request, and the
// changes made for the earlier ones are undone with it.
Handler PaymentSetter(const CodedField& field)
{
    return [field](const ReportCall& call) {
        for (const QXProperty& record : call.Input) {
            const QXString number = RequiredText(record, "DTANBR");
            SetPaymentCode(call.Data, number, field, RequiredCode(record, field));
        }
        return QXPropertyVector();
    };
}

// Unlike PaymentSetter, this reads the first record only, and finds its row by date instead of by
// number.
Handler TotalsSetter(const CodedField& field)
{
    return [field](const ReportCall& call) {
        const QXProperty& record = FirstRecord(call.Input);
        const QXString date = RequiredDataDate(record);
        SetTotalsCode(call.Data, date, field, RequiredCode(record, field));
        return QXPropertyVector();
    };
}

QXPropertyVector CheckFilesExist(const ReportCall& call)
{
    // Before the first automatic synchronisation this date is empty. No file is stored without a
    // valid date, so both answers are then "0".
    const QXString date = LastAutomaticDate(call.Data);
    const auto exists = [&](const char* dataType) { return CountFiles(call.Data, date, dataType) > 0 ? "1" : "0"; };
    return {QXProperty{{"LARFIL", exists(LARGE_PAYMENTS)}, {"TOTFIL", exists(DAILY_TOTALS)}}};
}

QXPropertyVector StoreFiles(const ReportCall& call)
{
    // The index ties a record to its left value, so the records must stay in the order of the
    // request.
    for (std::size_t i = 0; i < call.Input.size(); ++i) {
        StoreFileRecord(call.Data, call.Input[i], call.LeftValueOf(i, "FILCOT"));
    }
    return {};
}

// The filter is optional here, date included: a request without a record lists every file.
QXPropertyVector QueryFiles(const ReportCall& call)
{
    return FileRecords(call.Data, FirstRecord(call.Input));
}

} // namespace

void CreateReportTables(Database& data)
{
    CreateSettingTables(data);
    CreatePaymentTables(data);
    CreateFileRecordTable(data);
    CreateSampleTable(data);
}

// Section names do not always follow from the function code: JRTOPTSE reads JRTOPSETX, and
// JRFILQRY answers in JRFILEUPX, the section that JRFILEUP reads. Only JRFILEUP takes its long
// values where they were left.
FunctionTable ReportFunctions()
{
    return {
        {"DYENDSTA", Serving(NONE, "DAYENDSTY", GetDayEndState)},
        {"JRACCGET", Serving("JRACCGETX", "JRACCGETZ", Synchronise)},
        {"JRCFGGET", Serving(NONE, "JRXCFGOUT", GetConfiguration)},
        {"JRCFGSET", Serving("JRCFGINFY", NONE, SetConfiguration)},
        {"JRDUPSET", Serving("JRDUPSETX", NONE, PaymentSetter(TO_BE_REPORTED))},
        {"JRFEXIST", Serving(NONE, "JRFEXISTZ", CheckFilesExist)},
        {"JRFILEUP", Serving("JRFILEUPX", NONE, StoreFiles, LongValues::Left)},
        {"JRFILQRY", Serving("JRFILQRYX", "JRFILEUPX", QueryFiles)},
        {"JROPTSET", Serving("JROPTSETX", NONE, PaymentSetter(OPERATION_TYPE))},
        {"JRPAYQRY", Serving("JRPAYQRYX", "JRPAYQRYZ", QueryPayments)},
        {"JRREFQRY", Serving("JRREFQRYX", "JRREFQRYZ", QueryTransactions)},
        {"JRSUPFLG", Serving("JRSUPFLGX", NONE, PaymentSetter(UPLOAD_FLAG))},
        {"JRTOPTSE", Serving("JRTOPSETX", NONE, TotalsSetter(OPERATION_TYPE))},
        {"JRTOTQRY", Serving("JRTOTQRYX", "JRTOTQRYZ", QueryTotals)},
        {"JRTUPFLG", Serving("JRTUPFLGX", NONE, TotalsSetter(UPLOAD_FLAG))},
    };
}

void SynchroniseDay(Database& data, std::string_view date)
{
    // Samples must be settled before the day is taken over, or they would stay out of reporting
    // until the next synchronisation. Any other date gets only the payments that it already has.
    if (date == AccountingDate() || date == AutomaticDataDate(data)) {
        SettleSamplePayments(data, date);
    }
    SynchronisePayments(data, date, LargeAmount(data));
}

bool HoldsTheDaysFiles(Database& data)
{
    // Asks about the date that is due now, which may differ from the last one that was
    // synchronised automatically.
    return IsReported(data, AutomaticDataDate(data));
}

} // namespace qx::standin
