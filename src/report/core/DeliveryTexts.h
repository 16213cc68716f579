// The words with which the automatic run's log and the manual windows' boxes tell of a delivery that could not go on,
// in GBK, so that both say the same of the same fault. Each is meant to follow "文件:" and the file's name, and says
// what happened and what the user can do where a later run cannot mend it. Any thread.
#pragma once

#include "report/core/Deliverer.h"

#include <string>

namespace qx {

// Empty for a failure that is not the file's own: the journal, and a transfer that failed as a whole. The detail is
// the one that the failure came with.
std::string FileFailureText(DeliveryFailure failure, const Delivery& delivery, const QXString& detail = {});

// What the journal that could not be opened is called, before and after its folder. The words keep a blank apart from
// the folder, which is shown as ShownPath gives it.
struct FolderText {
    std::string Before;
    std::string After;
};
FolderText JournalFailureText(JournalState state);

// That the files which the version before left unfinished in its journal, in the folder, are now delivered here.
FolderText TakenOverText(std::size_t count);

// How far a file that is still in the journal has come.
enum class DeliveryStage {
    ToPut,   // the server does not hold it yet
    ToStore, // it is on the server, and the back end has still to store its records
    ToMark   // its records are stored, and only its rows have still to be marked
};
DeliveryStage StageOf(const Delivery& delivery);

// The line that a file still in the journal is logged with, after its name.
std::string WaitingText(const Delivery& delivery);

} // namespace qx
