// The typed edit with a caption and a must-fill mark: the base of the labelled, date, money and check-combo edits.
#pragma once

#include "components/edit/labels/BoundLabels.h"
#include "components/edit/typed/CustomQXEdit.h"

namespace qx {

class TCustomQXLabeledEdit : public Labeled<TCustomQXEdit> {
    Q_OBJECT
    QX_PUBLISH_LABELS
    QX_PUBLISH(char, PasswordChar)

public:
    explicit TCustomQXLabeledEdit(TComponent* owner) : Labeled(owner) {}
};

} // namespace qx
