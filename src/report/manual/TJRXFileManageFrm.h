// Lists the report files that the back end has recorded, and shows the package text that it keeps of one.
#pragma once

#include "components/list/TQXListView.h"
#include "platform/ui/controls/TextLines.h"
#include "report/dialogs/FormParts.h"
#include "report/manual/QueryForm.h"

#include <optional>

namespace qx {

class TJRXFileManageFrm : public QueryForm {
    Q_OBJECT

public:
    explicit TJRXFileManageFrm(TComponent* owner);

protected:
    void Construct() override;

    // Starts the first query once the window is shown.
    void InitForm() override { doQuery(); }
    void OnThreadEnd(int taskId) override;

private:
    void LayOutFilters();
    void LayOutResults();

    void btnQueryClick();
    // Queries on a worker, since the records hold whole packages; the window answers meanwhile.
    void doQuery();
    void SetQuerying(bool querying);
    void Button1Click();
    void ShowPackage();

    TQXPanel* FPanel = nullptr;
    TQXLabeledComboBox* FFileTypeFilter = nullptr;
    TQXLabeledComboBox* FStateFilter = nullptr;
    TQXListView* FResultList = nullptr;
    TQXBitBtn* FQueryButton = nullptr;
    TButton* FViewButton = nullptr;

    bool FQuerying = false;
    // Written by the query's task, read once it has ended.
    std::optional<QXPropertyVector> FFiles;
    bool FQueryTooLarge = false;
    // Written by the task that makes the checked row's package ready to be shown, read once it has ended.
    std::optional<IndexedText> FPackage;
    QXString FPackageFailure;
};

} // namespace qx
