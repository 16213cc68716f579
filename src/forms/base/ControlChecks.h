// The checks of a form's input, through what each control publishes. Hidden and disabled controls pass, with all that
// they hold. A check returns true, or focuses the first offender and throws TException with a "BLBTP" code.
#pragma once

#include "platform/ui/model/WinControl.h"

namespace qx {

// Whether a minus sign in a field that may not be negative has a message of its own.
enum class SignRule { Skip, Check };

// A required field that holds only blanks is emptied.
bool CheckEmpty(TWinControl* control);
bool CheckFormat(TWinControl* control, SignRule signRule = SignRule::Skip);

// The control, which may be null, and its windowed descendants.
bool CheckEmptyAll(TWinControl* control);
bool CheckFormatAll(TWinControl* control, SignRule signRule = SignRule::Skip);

// Emptiness, then format; with alsoActive, of the focused control first, wherever it is.
bool CheckControls(TWinControl* control, bool alsoActive, SignRule signRule = SignRule::Skip);

} // namespace qx
