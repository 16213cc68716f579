// Tells the back end what has been reported. Call these only for a file that is on the server. Workers may call them.
#pragma once

#include "types/QXPropertyVector.h"

namespace qx {

// These show a failure and return false. Without a record, StoreFileRecords sends nothing.
bool StoreFileRecords(const QXPropertyVector& fileRecords);
bool MarkLargePaymentsReported(const QXPropertyVector& rows);

// Marks the day of the first row, which must exist. A failure is thrown as TException.
void MarkDailyTotalsReported(const QXPropertyVector& rows);

} // namespace qx
