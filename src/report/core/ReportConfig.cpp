/*
 * Fetches the reporting configuration from the back end as a single record and sends it back the
 * same way.
 */
#include "report/core/ReportConfig.h"

#include "host/Services.h"
#include "host/comm/TQXCom.h"
#include "report/core/ReportKeys.h"

namespace qx {

std::optional<QXProperty> LoadReportConfig()
{
    QXIniPlus request;
    request.SetProperty(exchange::GET_CONFIG.Request, {});
    QXProperty config;
    // A failed exchange throws, so nullopt stands only for a reply without the configuration
    // record.
    if (!QXCom()
             .CommString(exchange::GET_CONFIG.Code, std::move(request))
             .GetProperty(config, exchange::GET_CONFIG.Reply)) {
        return std::nullopt;
    }
    return config;
}

void SaveReportConfig(QXProperty config)
{
    for (const char* rate : {config_key::USD_RATE, config_key::EUR_RATE, config_key::JPY_RATE, config_key::HKD_RATE}) {
        // The trimmed view is tested, so a rate of nothing but spaces is dropped as well.
        if (TrimmedView(config.ValueView(rate)).empty()) {
            config.erase(rate);
        }
    }
    QXIniPlus request;
    request.SetProperty(exchange::SET_CONFIG.Request, std::move(config));
    QXCom().CommString(exchange::SET_CONFIG.Code, std::move(request));
}

} // namespace qx
