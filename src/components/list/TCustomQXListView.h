// The framework's data list: a report whose rows are filled from records and keep them, so that a form can let the user
// sort, check and select rows and then read the chosen records back. Its interface is in RecordRows.h, SummedRows.h and
// RecordListView.h; docs/images/list-view.png shows it.
#pragma once

#include "components/list/RecordListView.h"

namespace qx {

class TCustomQXListView : public RecordListView {
    Q_OBJECT

public:
    explicit TCustomQXListView(TComponent* owner) : RecordListView(owner, m_bBackward) {}

    // Whether a printed list ends with the text of the bar that belongs to its rows.
    bool PrintSumInf() const { return FPrintSumInf; }
    void SetPrintSumInf(bool print) { FPrintSumInf = print; }

    bool IsCheckAllUpdating() const { return !FNotifyCheck; }

    // The direction of the next sort, in whichever of these lists it is.
    static inline bool m_bBackward = false;

protected:
    QXString PrintKeyOf(int column) const override;
    QXString PrintFoot(TQXItemState state) const override;

private:
    bool FPrintSumInf = false;
};

} // namespace qx
