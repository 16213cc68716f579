// The date and time edit.
#pragma once

#include "components/edit/date/CustomQXDateTimeEdit.h"

namespace qx {

// Publishes date and time settings of its base class and adds no behaviour. DateFormat is bound
// directly to the member, so writing the property runs no setter.
class TQXDateTimeEdit : public TCustomQXDateTimeEdit {
    Q_OBJECT
    QX_PUBLISH(qx::TDateType, DateType)
    QX_PUBLISH(qx::TDatePosition, DatePosition)
    QX_PUBLISH(int, DateSpacing)
    Q_PROPERTY(qx::TDateFormat DateFormat MEMBER DateFormat)
    QX_PUBLISH(qx::TBitmap, Glyph)
    QX_PUBLISH(int, MaxLength)

public:
    using TCustomQXDateTimeEdit::TCustomQXDateTimeEdit;
};

} // namespace qx
