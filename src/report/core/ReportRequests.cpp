/*
 * Builds the requests that store file records and flag reported rows, and reads back the file
 * records of a day. Rows become marks through ReportedMarks, directly or by way of MarkedValues,
 * and the marks then go to the marking function of the same data type. Most failures come back as
 * false or nothing, but MarkDailyTotalsReported lets the exception through to its caller.
 */
#include "report/core/ReportRequests.h"

#include "host/Services.h"
#include "host/comm/Requests.h"
#include "host/comm/TQXCom.h"
#include "report/core/ReportKeys.h"

namespace qx {
namespace {

// Payments are flagged one by one through their number, totals through their day. Values and marks
// both take the key from here, so a type's values must be turned into marks with that same type.
const char* MarkedKey(DataType type)
{
    return type == DataType::DailyTotals ? row_key::DATA_DATE : row_key::NUMBER;
}

} // namespace

bool StoreFileRecords(QXPropertyVector fileRecords)
{
    if (fileRecords.empty()) {
        return true;
    }
    // Each record holds a whole package, so they are moved into the request, which lets them go once it is written.
    QXIniPlus request;
    request.SetSection(exchange::STORE_FILES.Request, std::move(fileRecords));
    return SendTaken(exchange::STORE_FILES.Code, std::move(request));
}

QXPropertyVector ReportedMarks(DataType type, const QXPropertyVector& rows)
{
    return ReportedMarks(type, MarkedValues(type, rows));
}

QXStringVector MarkedValues(DataType type, const QXPropertyVector& rows)
{
    // Only the first row's day is taken, so the rows must belong to one day: three rows of
    // 2024-05-01 give one value.
    if (type == DataType::DailyTotals) {
        return rows.empty() ? QXStringVector() : QXStringVector{rows.front().GetValue(MarkedKey(type))};
    }
    QXStringVector values;
    values.reserve(rows.size());
    for (const QXProperty& row : rows) {
        values.push_back(row.GetValue(MarkedKey(type)));
    }
    return values;
}

QXPropertyVector ReportedMarks(DataType type, const QXStringVector& values)
{
    QXPropertyVector marks;
    marks.reserve(values.size());
    for (const QXString& value : values) {
        // A payment numbered 17 gives {DTANBR: 17, UPLFLG: 02}.
        marks.push_back({{MarkedKey(type), value}, {row_key::UPLOAD_STATE, UPLOAD_STATE_REPORTED}});
    }
    return marks;
}

bool MarkLargePaymentsReported(QXPropertyVector marks)
{
    QXIniPlus request;
    request.SetSection(exchange::MARK_PAYMENTS.Request, std::move(marks));
    return SendRequest(exchange::MARK_PAYMENTS.Code, request);
}

void MarkDailyTotalsReported(QXPropertyVector marks)
{
    if (marks.empty()) {
        return;
    }
    QXIniPlus request;
    request.SetSection(exchange::MARK_TOTALS.Request, std::move(marks));
    QXCom().CommString(exchange::MARK_TOTALS.Code, std::move(request));
}

std::optional<QXPropertyVector> RecordedFiles(const QXString& dataDate)
{
    QXIniPlus request;
    request.SetProperty(exchange::QUERY_FILES.Request, {{file_key::DATA_DATE, dataDate}});
    QXIniPlus reply;
    if (!SendRequestEx(exchange::QUERY_FILES.Code, std::move(request), reply)) {
        return std::nullopt;
    }
    return std::move(reply[exchange::QUERY_FILES.Reply]);
}

} // namespace qx
