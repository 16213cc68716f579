// What the modeless windows that query by the user's filters have in common.
#pragma once

#include "forms/base/TTemplateFrm.h"

namespace qx {

class QueryForm : public TTemplateFrm {
protected:
    using TTemplateFrm::TTemplateFrm;

    // Checks the active control and then those on the parent. After false the fault has been shown.
    bool InputIsValid(TWinControl& parent);

    // The fields of the parent that are not empty.
    static QXProperty FilledFields(TWinControl& parent);

    void btnExitClick();
};

} // namespace qx
