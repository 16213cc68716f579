// The heading of a section of a form, with its picture and line.
#pragma once

#include "components/edit/labels/CustomTitle.h"

namespace qx {

class TQXTitle : public TCustomTitle {
    Q_OBJECT
    QX_PUBLISH(qx::TGraphic, Picture)
    QX_PUBLISH(qx::TLabelPosition, LabelPosition)
    QX_PUBLISH(int, LabelSpacing)
    QX_PUBLISH(qx::TBevelPosition, BevelPosition)
    QX_PUBLISH(int, BevelSpacing)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(bool, AutoSize)
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(bool, Visible)

public:
    using TCustomTitle::TCustomTitle;
};

} // namespace qx
