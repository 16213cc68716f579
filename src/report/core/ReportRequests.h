// Tells the back end what has been reported, and asks it what it holds. Store records and mark rows only for a file
// that is whole on the server. Workers may call these.
#pragma once

#include "report/core/ReportType.h"
#include "types/QXPropertyVector.h"

#include <optional>

namespace qx {

// Shows a failure and returns false. Without a record, nothing is sent.
bool StoreFileRecords(QXPropertyVector fileRecords);

// What the flag request of the data type carries for the rows: the number of each payment, or the day of the first
// row of totals. Nothing for totals without a row.
QXPropertyVector ReportedMarks(DataType type, const QXPropertyVector& rows);

// The same in two steps: the values that the marks carry, which can be kept while the rows are let go, and then the
// marks.
QXStringVector MarkedValues(DataType type, const QXPropertyVector& rows);
QXPropertyVector ReportedMarks(DataType type, const QXStringVector& values);

// Shows a failure and returns false.
bool MarkLargePaymentsReported(QXPropertyVector marks);

// Throws a failure as TException. Without a mark, nothing is sent.
void MarkDailyTotalsReported(QXPropertyVector marks);

// The back end's records of the report files of a day, "yyyy-mm-dd". Nothing after a failure, which has been shown.
std::optional<QXPropertyVector> RecordedFiles(const QXString& dataDate);

} // namespace qx
