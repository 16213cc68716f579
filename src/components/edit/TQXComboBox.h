// The combo box of keys and values, without a label.
#pragma once

#include "components/edit/choice/CustomQXComboBox.h"

namespace qx {

class TQXComboBox : public TCustomQXComboBox {
    Q_OBJECT

public:
    using TCustomQXComboBox::TCustomQXComboBox;
};

} // namespace qx
