// The framework's list box with check marks.
#pragma once

#include "platform/ui/controls/ListBox.h"

namespace qx {

class TQXCheckListBox : public TCheckListBox {
    Q_OBJECT

public:
    using TCheckListBox::TCheckListBox;
};

} // namespace qx
