// The reporting configuration: one record that the back end keeps, with the keys of config_key. The module keeps no
// copy on disk. Both exchanges throw TException.
#pragma once

#include "report/core/ReportKeys.h"
#include "types/QXProperty.h"

#include <optional>

namespace qx {

// Nothing when the back end holds no configuration yet.
std::optional<QXProperty> LoadReportConfig();

// Exchange rates that are blank are left out.
void SaveReportConfig(QXProperty config);

} // namespace qx
