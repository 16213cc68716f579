#include "report/core/ReportRequests.h"

#include "host/Services.h"
#include "host/comm/Requests.h"
#include "host/comm/TQXCom.h"
#include "report/core/ReportKeys.h"

namespace qx {
namespace {

QXProperty ReportedMark(const QXProperty& row, const char* identifyingKey)
{
    return {{identifyingKey, row.GetValue(identifyingKey)}, {row_key::UPLOAD_STATE, UPLOAD_STATE_REPORTED}};
}

} // namespace

bool StoreFileRecords(QXPropertyVector fileRecords)
{
    if (fileRecords.empty()) {
        return true;
    }
    // The records stay where they are, since each holds a whole package.
    const SectionView request[] = {{"JRFILEUPX", &fileRecords}};
    return SendSections("JRFILEUP", request);
}

QXPropertyVector ReportedMarks(DataType type, const QXPropertyVector& rows)
{
    QXPropertyVector marks;
    if (type == DataType::DailyTotals) {
        if (!rows.empty()) {
            marks.push_back(ReportedMark(rows.front(), row_key::DATA_DATE));
        }
        return marks;
    }
    marks.reserve(rows.size());
    for (const QXProperty& row : rows) {
        marks.push_back(ReportedMark(row, row_key::NUMBER));
    }
    return marks;
}

bool MarkLargePaymentsReported(QXPropertyVector marks)
{
    QXIniPlus request;
    request.SetSection("JRSUPFLGX", std::move(marks));
    return SendRequest("JRSUPFLG", request);
}

void MarkDailyTotalsReported(QXPropertyVector marks)
{
    if (marks.empty()) {
        return;
    }
    QXIniPlus request;
    request.SetSection("JRTUPFLGX", std::move(marks));
    QXCom().CommString("JRTUPFLG", std::move(request));
}

std::optional<QXPropertyVector> RecordedFiles(const QXString& dataDate)
{
    QXIniPlus request;
    request.SetProperty("JRFILQRYX", {{file_key::DATA_DATE, dataDate}});
    QXIniPlus reply;
    if (!SendRequestEx("JRFILQRY", std::move(request), reply)) {
        return std::nullopt;
    }
    return std::move(reply["JRFILEUPX"]); // the section that the records were stored with
}

} // namespace qx
