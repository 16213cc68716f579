// All that a report passes through: a stand-in host whose back end holds three sample payments and is configured for a
// running FTP server. The clock stands at 2024-05-06 09:30:15, so that is the accounting date.
#pragma once

#include "support/FakeClock.h"
#include "support/FtpServer.h"
#include "support/host/ReportData.h"
#include "support/host/StandInHost.h"

namespace qx {

class ReportingRig : public FakeClock, public StandInHost {
public:
    static constexpr int SAMPLE_COUNT = 3;

    explicit ReportingRig(const standin::Language& language = SIMPLIFIED_CHINESE)
        : FakeClock({2024, 5, 6, 9, 30, 15}), StandInHost(language)
    {
        Data.SetSampleCount(SAMPLE_COUNT);
        Configure({});
    }

    // The sample configuration for this server, with some entries changed.
    void Configure(const QXProperty& changes) { ReportTo(Ftp, changes); }

    // The sample configuration for another server, with some entries changed.
    void ReportTo(const LocalFtp& server, const QXProperty& changes = {})
    {
        const FtpSite& site = server.Site();
        Data.Configure({site.Host, std::to_string(site.Port), site.User, site.Password, site.Directory}, changes);
    }

    // The function codes that the back end has been sent since the last call.
    std::vector<std::string> TakeRequests()
    {
        std::vector<std::string> functions = RequestedFunctions();
        Bank().ClearRequests();
        return functions;
    }

    FtpServer Ftp;
    ReportData Data{Bank()};
};

} // namespace qx
