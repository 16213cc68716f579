// Lists the report files that the back end has recorded, and shows the package text that it keeps of one.
#pragma once

#include "components/list/TQXListView.h"
#include "report/dialogs/FormParts.h"
#include "report/manual/QueryForm.h"

namespace qx {

class TJRXFileManageFrm : public QueryForm {
    Q_OBJECT

public:
    explicit TJRXFileManageFrm(TComponent* owner);

protected:
    // Runs the first query, before the window is shown.
    void Construct() override;

private:
    void LayOutFilters();
    void LayOutResults();

    void btnQueryClick();
    void doQuery();
    void Button1Click();

    TQXPanel* FPanel = nullptr;
    TQXLabeledComboBox* FFileTypeFilter = nullptr;
    TQXLabeledComboBox* FStateFilter = nullptr;
    TQXListView* FResultList = nullptr;
};

} // namespace qx
