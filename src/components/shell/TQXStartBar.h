// The published start bar.
#pragma once

#include "components/shell/TCustomQXStartBar.h"

namespace qx {

class TQXStartBar : public TCustomQXStartBar {
    Q_OBJECT
    QX_PUBLISH(qx::TStatusPanels, Panels)
    QX_PUBLISH(qx::TQXStartMenu*, Menu)
    QX_PUBLISH(qx::TLanguageType, Language)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, ImeName)

public:
    using TCustomQXStartBar::TCustomQXStartBar;
};

} // namespace qx
