// The function codes that the back end answers. All texts in the back end are GBK, whatever the client's language.
#pragma once

#include "standin/backend/Call.h"

namespace qx::standin {

FunctionTable StandardFunctions();

} // namespace qx::standin
