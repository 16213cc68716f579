// The typed edit without a label.
#pragma once

#include "components/edit/typed/CustomQXEdit.h"

namespace qx {

class TQXEdit : public TCustomQXEdit {
    Q_OBJECT
    QX_PUBLISH(char, PasswordChar)

public:
    using TCustomQXEdit::TCustomQXEdit;
};

} // namespace qx
