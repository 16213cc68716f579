// The words with which the automatic run's log and the manual windows' boxes tell of a delivery that could not go on,
// in GBK, so that both say the same of the same fault. Each is meant to follow "文件:" and the file's name, and says
// what the user can do where a later run cannot mend it. Any thread.
#pragma once

#include "report/core/Deliverer.h"

#include <string>

namespace qx {

// Empty for a failure that is not the file's own: the journal, and a transfer that failed as a whole.
std::string FileFailureText(DeliveryFailure failure);

// What the journal that could not be opened is called, before and after its folder.
struct FolderText {
    std::string Before;
    std::string After;
};
FolderText JournalFailureText(JournalState state);

// The line that a file still in the journal is logged with, after its name: it is not on the server yet, or it is and
// only the back end has still to hear of it.
std::string WaitingText(const Delivery& delivery);

} // namespace qx
