// Invented payments and a configuration to report them with. No company named here exists.
#pragma once

#include "standin/backend/report/Settings.h"

#include <optional>

namespace qx::standin {

struct FtpAccount {
    QXString Host;
    QXString Port;
    QXString User;
    QXString Password;
    QXString Directory;
};

// Asks for both file types, automatically at 18:00, on the current accounting date.
QXProperty SampleConfiguration(const FtpAccount& ftp);

struct SampleChoices {
    int PaymentCount = DEFAULT_SAMPLE_PAYMENTS;
    std::optional<FtpAccount> Ftp; // without it there is no configuration
};

// Only the first call for a database does anything, so that what the user has saved since stays.
void SetUpSamples(Database& data, const Cipher& secrets, const SampleChoices& choices);

// The same for the same arguments, and large by the sample configuration.
QXProperty SamplePayment(std::string_view date, int index);

void CreateSampleTable(Database& data);

// Settles SamplePaymentCount large payments and, unless that is none, a few small ones. Does so once for each date.
void SettleSamplePayments(Database& data, std::string_view date);

} // namespace qx::standin
