// The edit for choosing several entries of a list.
#pragma once

#include "components/edit/choice/CustomQXCheckComboBox.h"

namespace qx {

class TQXCheckComboBox : public TCustomQXCheckComboBox {
    Q_OBJECT
    QX_PUBLISH(int, ButtonSpacing)
    QX_PUBLISH(qx::TBitmap, Glyph)
    QX_PUBLISH(int, CheckListHeight)
    QX_PUBLISH(std::string, SepChar)
    QX_PUBLISH(std::string, SysParameter)
    QX_PUBLISH(std::string, LinkSymbol)
    QX_PUBLISH(int, MaxLength)

public:
    using TCustomQXCheckComboBox::TCustomQXCheckComboBox;
};

} // namespace qx
