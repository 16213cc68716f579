// Invented payments and a configuration to report them with. No company named here exists.
#pragma once

#include "standin/backend/Database.h"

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

// The same for the same arguments, and large by the sample configuration.
QXProperty SamplePayment(std::string_view date, int index);

void CreateSampleTable(Database& data);

// Settles SamplePaymentCount large payments and, unless that is none, a few small ones. Does so once for each date.
void SettleSamplePayments(Database& data, std::string_view date);

} // namespace qx::standin
