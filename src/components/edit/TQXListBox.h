// The list box whose items carry records.
#pragma once

#include "components/edit/choice/CustomQXListBox.h"

namespace qx {

// Adds no behaviour to its base: it inherits the constructors and publishes the properties a form
// may set, while SelCount has no WRITE accessor and can only be read.
class TQXListBox : public TCustomQXListBox {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, ImeName)
    QX_PUBLISH(int, ItemHeight)
    QX_PUBLISH(int, ItemIndex)
    QX_PUBLISH(int, TopIndex)
    QX_PUBLISH(bool, Sorted)
    QX_PUBLISH(bool, MultiSelect)
    QX_PUBLISH(int, TabOrder)
    Q_PROPERTY(int SelCount READ SelCount)

public:
    using TCustomQXListBox::TCustomQXListBox;
};

} // namespace qx
