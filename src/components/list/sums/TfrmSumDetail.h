// The dialog that shows a list's totals as a table: a row for each group and a column for each summed column.
#pragma once

#include "components/list/sums/SumResult.h"
#include "platform/ui/controls/ListView.h"
#include "platform/ui/model/Form.h"

namespace qx {

class TfrmSumDetail : public TForm {
    Q_OBJECT

public:
    TfrmSumDetail(TComponent* owner, int language, const SumResults& results);

private:
    void AddSumColumn(const SumGroups& groups, std::map<QXString, TListItem*>& rows);
    void FormShow();

    TListView* FDetail;
    int FLanguage;
};

} // namespace qx
