// The framework's bar for resizing an aligned control.
#pragma once

#include "platform/ui/controls/Splitter.h"

namespace qx {

class TQXSplitter : public TSplitter {
    Q_OBJECT

public:
    using TSplitter::TSplitter;
};

} // namespace qx
