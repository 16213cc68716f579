// The framework's box of radio buttons.
#pragma once

#include "platform/ui/controls/RadioGroup.h"

namespace qx {

class TQXRadioGroup : public TRadioGroup {
    Q_OBJECT

public:
    using TRadioGroup::TRadioGroup;
};

} // namespace qx
