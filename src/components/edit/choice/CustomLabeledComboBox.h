// The combo box of keys and values with a caption and a must-fill mark.
#pragma once

#include "components/edit/choice/CustomQXComboBox.h"
#include "components/edit/labels/BoundLabels.h"

namespace qx {

class TCustomLabeledComboBox : public Labeled<TCustomQXComboBox> {
    Q_OBJECT

public:
    explicit TCustomLabeledComboBox(TComponent* owner) : Labeled(owner) {}

    // The system parameter from which the base form fills the box.
    const QXString& SysParameter() const { return FSysParameter; }
    void SetSysParameter(std::string_view name) { FSysParameter = name; }

private:
    QXString FSysParameter;
};

} // namespace qx
