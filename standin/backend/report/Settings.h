// What the reporting functions are set to: the customer's reporting configuration, and the state of the bank's day.
#pragma once

#include "standin/backend/Database.h"
#include "standin/cipher/Cipher.h"

namespace qx::standin {

void CreateSettingTables(Database& data);

// The whole record, empty until one is saved. Its password is kept enciphered; loading throws Refusal when the cipher
// cannot open it.
QXProperty LoadConfiguration(Database& data, const Cipher& secrets);
void SaveConfiguration(Database& data, const Cipher& secrets, const QXProperty& configuration);

// The amount from which a payment is large.
QXString LargeAmount(Database& data);
inline constexpr char DEFAULT_LARGE_AMOUNT[] = "20000000";

// Dates are "yyyy-mm-dd". The accounting date is the clock's; automatic reports are on that or the day before.
QXString AccountingDate();
QXString AutomaticDataDate(Database& data);

// The data date of the latest automatic synchronisation; empty before the first.
QXString LastAutomaticDate(Database& data);
void SetLastAutomaticDate(Database& data, std::string_view date);

bool IsDayEndRunning(Database& data);
void SetDayEndRunning(Database& data, bool running);

// How many large payments are invented for a day.
int SamplePaymentCount(Database& data);
bool HasSamplePaymentCount(Database& data);
void SetSamplePaymentCount(Database& data, int count);
constexpr int DEFAULT_SAMPLE_PAYMENTS = 12;

} // namespace qx::standin
