// The group's payments and their daily totals. A payment is first settled; reporting sees it only once its day has
// been synchronised. Dates are "yyyy-mm-dd".
#pragma once

#include "standin/backend/Database.h"
#include "standin/backend/report/Fields.h"

namespace qx::standin {

void CreatePaymentTables(Database& data);

// Takes DTADAT, PAYNAM, RECNAM, PAYAMT, AMTUSE, USEEXP, REMARK, DTASRC and the business sub-type BURTYP.
// Returns the payment's DTANBR.
QXString SettlePayment(Database& data, const QXProperty& payment);

// Takes over the day's settled payments. What was taken over earlier keeps its codes, and a large payment stays large.
void SynchronisePayments(Database& data, std::string_view date, std::string_view largeAmount);

// The rows of a day, narrowed by whichever of their coded fields the filter holds. A day with payments has one row of
// totals, which leave out the payments that are not to be reported.
QXPropertyVector LargePayments(Database& data, std::string_view date, const QXProperty& filter = {});
QXPropertyVector DailyTotals(Database& data, std::string_view date, const QXProperty& filter = {});

// These throw Refusal when there is no such large payment, or the day has no totals.
QXPropertyVector PaymentTransactions(Database& data, std::string_view number);
void SetPaymentCode(Database& data, std::string_view number, const CodedField& field, std::string_view code);
void SetTotalsCode(Database& data, std::string_view date, const CodedField& field, std::string_view code);

} // namespace qx::standin
