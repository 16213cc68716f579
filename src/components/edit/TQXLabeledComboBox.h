// The labelled combo box: the field of every choice on a business form.
#pragma once

#include "components/edit/choice/CustomLabeledComboBox.h"

namespace qx {

class TQXLabeledComboBox : public TCustomLabeledComboBox {
    Q_OBJECT
    QX_PUBLISH_LABELS
    QX_PUBLISH(std::string, SysParameter)

public:
    using TCustomLabeledComboBox::TCustomLabeledComboBox;
};

} // namespace qx
