// The grid with typed columns that forms place.
#pragma once

#include "components/edit/grid/CustomStringGrid.h"

namespace qx {

class TQXStringGrid : public TCustomStringGrid {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(int, ColCount)
    QX_PUBLISH(int, RowCount)
    QX_PUBLISH(int, FixedCols)
    QX_PUBLISH(int, FixedRows)

public:
    using TCustomStringGrid::TCustomStringGrid;
};

} // namespace qx
