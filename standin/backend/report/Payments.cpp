/*
 * Keeps payments and daily totals in two tables and does the reporting arithmetic in SQL.
 * SettlePayment adds a row that reporting does not see yet; SynchronisePayments then marks the
 * day's rows, decides which are large and creates the day's totals row. That row holds only codes,
 * since the sums are worked out from the payments at each query. Amounts are whole cents in the
 * table and yuan text outside it.
 */
#include "standin/backend/report/Payments.h"

#include "platform/system/CodePage.h"
#include "standin/backend/Refusal.h"

namespace qx::standin {
namespace {

constexpr char SCHEMA[] = R"(
    CREATE TABLE IF NOT EXISTS payments (
        DTANBR TEXT PRIMARY KEY, DTADAT TEXT, PAYNAM TEXT, RECNAM TEXT, cents INTEGER,
        AMTUSE TEXT, USEEXP TEXT, REMARK TEXT, DTASRC TEXT, BURTYP TEXT,
        synchronised INTEGER DEFAULT 0, large INTEGER DEFAULT 0,
        UPLFLG TEXT DEFAULT '01', OPRTYP TEXT DEFAULT '01', DESUPL TEXT DEFAULT 'Y');
    CREATE INDEX IF NOT EXISTS payments_by_date ON payments (DTADAT);
    CREATE TABLE IF NOT EXISTS totals (DTADAT TEXT PRIMARY KEY, UPLFLG TEXT DEFAULT '01', OPRTYP TEXT DEFAULT '01'))";

// The number is one more than the highest rowid, padded to ten digits, so the first payment is
// "0000000001". Amounts arrive as yuan and are rounded to whole cents: "1275300.50" is stored as
// 127530050.
constexpr char INSERT_PAYMENT[] = R"(
    INSERT INTO payments (DTANBR, DTADAT, PAYNAM, RECNAM, cents, AMTUSE, USEEXP, REMARK, DTASRC, BURTYP)
    VALUES (printf('%010d', 1 + coalesce((SELECT max(rowid) FROM payments), 0)), ?, ?, ?, round(? * 100), ?, ?, ?, ?, ?)
    RETURNING DTANBR)";

// Cents as yuan with two decimals and the sign in front: -51 cents are "-0.51".
std::string Yuan(const std::string& cents)
{
    return "printf('%s%d.%02d', iif(" + cents + " < 0, '-', ''), abs(" + cents + ") / 100, abs(" + cents + ") % 100)";
}

// In each "? IN ('', column)" an empty filter value equals the first alternative and lets every
// row through; any other value must equal the column.
const std::string SELECT_LARGE_PAYMENTS = R"(
    SELECT DTANBR, DTADAT, substr(DTADAT, 1, 4) AS DTAYER, replace(DTADAT, '-', '') AS DAYIDX, PAYNAM, RECNAM,
        )" + Yuan("cents") + R"( AS PAYAMT, AMTUSE, USEEXP, REMARK, DTASRC, UPLFLG, OPRTYP, DESUPL
    FROM payments
    WHERE DTADAT = ? AND large AND ? IN ('', UPLFLG) AND ? IN ('', OPRTYP) AND ? IN ('', DTASRC) AND ? IN ('', DESUPL)
    ORDER BY rowid)";

// The inner query has no grouping, so it gives one row even when no payment qualifies, and the
// day's totals row still appears, with zero amounts. The parameters are numbered because the date
// is used twice.
const std::string SELECT_TOTALS = R"(
    SELECT DTADAT, substr(DTADAT, 1, 4) AS DTAYER, replace(DTADAT, '-', '') AS DAYIDX,
        )" + Yuan("paid") + R"( AS TOTMNT,
        )" + Yuan("paid_large") + R"( AS TOTBIT,
        coalesce(large_count, 0) AS BIGNUT, '' AS REMARK, UPLFLG, OPRTYP, 'Y' AS DESUPL
    FROM totals,
        (SELECT sum(cents) AS paid, sum(cents * large) AS paid_large, sum(large) AS large_count
         FROM payments WHERE DTADAT = ?1 AND synchronised AND DESUPL = 'Y')
    WHERE DTADAT = ?1 AND ?2 IN ('', UPLFLG) AND ?3 IN ('', OPRTYP))";

// Transactions are not kept. A payment counts as made in one to three of them, in yuan, of about equal size.
const std::string SELECT_TRANSACTIONS = R"(
    WITH payment AS (SELECT *, 1 + rowid % 3 AS parts FROM payments WHERE DTANBR = ? AND large),
        part (position) AS (VALUES (1), (2), (3)),
        share AS (SELECT *, cents / parts + iif(position = 1, cents % parts, 0) AS amount
                  FROM payment, part WHERE position <= parts)
    SELECT DTADAT AS TRSDAT, DTADAT AS ARLDAT, printf('B%s%02d', DTANBR, position) AS BUSNBR, BURTYP AS OPRTYP,
        )" + Yuan("amount") + R"( AS TRSAMT, '10' AS CCYNBR
    FROM share ORDER BY position)";

Refusal UnknownPayment(std::string_view number)
{
    return {"JRB0002", "大额支付记录不存在："_gbk + std::string(number), number};
}

// The column's name comes from our own constants, never from a request.
std::string UpdateOf(const char* table, const CodedField& field, const char* condition)
{
    return std::string("UPDATE ") + table + " SET " + field.Key + " = ? WHERE " + condition;
}

} // namespace

void CreatePaymentTables(Database& data)
{
    data.ExecuteScript(SCHEMA);
}

QXString SettlePayment(Database& data, const QXProperty& payment)
{
    const auto value = [&](const char* key) { return payment.ValueView(key); };
    const QXPropertyVector inserted =
        data.Query(INSERT_PAYMENT, {value("DTADAT"), value("PAYNAM"), value("RECNAM"), value("PAYAMT"), value("AMTUSE"),
                                    value("USEEXP"), value("REMARK"), value("DTASRC"), value("BURTYP")});
    return inserted.front().GetValue("DTANBR");
}

// The mark for large is only ever added, so a higher limit later does not remove it. A totals row
// that exists is left alone with its codes, and a day without payments gets none.
void SynchronisePayments(Database& data, std::string_view date, std::string_view largeAmount)
{
    data.Execute("UPDATE payments SET synchronised = 1, large = large OR cents >= round(? * 100) WHERE DTADAT = ?",
                 {largeAmount, date});
    data.Execute("INSERT OR IGNORE INTO totals (DTADAT) SELECT DTADAT FROM payments WHERE DTADAT = ? LIMIT 1", {date});
}

QXPropertyVector LargePayments(Database& data, std::string_view date, const QXProperty& filter)
{
    return data.Query(SELECT_LARGE_PAYMENTS, {date, filter.ValueView("UPLFLG"), filter.ValueView("OPRTYP"),
                                              filter.ValueView("DTASRC"), filter.ValueView("DESUPL")});
}

QXPropertyVector DailyTotals(Database& data, std::string_view date, const QXProperty& filter)
{
    return data.Query(SELECT_TOTALS, {date, filter.ValueView("UPLFLG"), filter.ValueView("OPRTYP")});
}

QXPropertyVector PaymentTransactions(Database& data, std::string_view number)
{
    QXPropertyVector transactions = data.Query(SELECT_TRANSACTIONS, {number});
    // A large payment has at least one part, so an empty result means that the number is unknown
    // or its payment is not large.
    if (transactions.empty()) {
        throw UnknownPayment(number);
    }
    return transactions;
}

// The condition covers large payments only, so the number of a small one is refused like an
// unknown number.
void SetPaymentCode(Database& data, std::string_view number, const CodedField& field, std::string_view code)
{
    if (data.Execute(UpdateOf("payments", field, "DTANBR = ? AND large"), {code, number}) == 0) {
        throw UnknownPayment(number);
    }
}

void SetTotalsCode(Database& data, std::string_view date, const CodedField& field, std::string_view code)
{
    if (data.Execute(UpdateOf("totals", field, "DTADAT = ?"), {code, date}) == 0) {
        throw Refusal{"JRB0003", "该日期没有支付总额数据："_gbk + std::string(date), date};
    }
}

} // namespace qx::standin
