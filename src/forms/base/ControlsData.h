// Gathers a panel's input into a request record.
#pragma once

#include "platform/ui/model/WinControl.h"
#include "types/QXProperty.h"

namespace qx {

// Checks the input, then stores the value of each visible labelled field under its DataField; a combo box adds its
// shown value under "C_" and the DataField. False for a null control, and after showing a failed check.
bool GetControlsData(TWinControl* control, QXProperty& data, bool skipEmpty);

} // namespace qx
