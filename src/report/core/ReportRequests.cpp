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

bool StoreFileRecords(const QXPropertyVector& fileRecords)
{
    if (fileRecords.empty()) {
        return true;
    }
    // The records stay where they are, since each holds a whole package.
    const SectionView request[] = {{"JRFILEUPX", &fileRecords}};
    return SendSections("JRFILEUP", request);
}

bool MarkLargePaymentsReported(const QXPropertyVector& rows)
{
    QXIniPlus request;
    QXPropertyVector& marks = request["JRSUPFLGX"];
    marks.reserve(rows.size());
    for (const QXProperty& row : rows) {
        marks.push_back(ReportedMark(row, row_key::NUMBER));
    }
    return SendRequest("JRSUPFLG", request);
}

void MarkDailyTotalsReported(const QXPropertyVector& rows)
{
    QXIniPlus request;
    request.SetProperty("JRTUPFLGX", ReportedMark(rows.at(0), row_key::DATA_DATE));
    QXCom().CommString("JRTUPFLG", std::move(request));
}

} // namespace qx
