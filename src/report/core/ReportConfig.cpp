#include "report/core/ReportConfig.h"

#include "host/Services.h"
#include "host/comm/TQXCom.h"

namespace qx {

std::optional<QXProperty> LoadReportConfig()
{
    QXIniPlus request;
    request.SetProperty("JRXCFGQRY", {});
    QXProperty config;
    if (!QXCom().CommString("JRCFGGET", std::move(request)).GetProperty(config, "JRXCFGOUT")) {
        return std::nullopt;
    }
    return config;
}

void SaveReportConfig(QXProperty config)
{
    for (const char* rate : {config_key::USD_RATE, config_key::EUR_RATE, config_key::JPY_RATE, config_key::HKD_RATE}) {
        if (TrimmedView(config.ValueView(rate)).empty()) {
            config.erase(rate);
        }
    }
    QXIniPlus request;
    request.SetProperty("JRCFGINFY", std::move(config));
    QXCom().CommString("JRCFGSET", std::move(request));
}

} // namespace qx
