// The two windows in which the user queries one day's rows and reports them by hand. An upload takes every listed
// row, checked or not; it builds its file and sends it on a worker, and until that ends the window cannot close and
// its rows cannot be changed.
#pragma once

#include "components/edit/TQXCheckBox.h"
#include "components/list/TQXPanelList.h"
#include "report/core/ManualUpload.h"
#include "report/core/UploadUnderWay.h"
#include "report/dialogs/FormParts.h"
#include "report/dialogs/ListQuery.h"
#include "report/manual/QueryForm.h"

#include <atomic>

namespace qx {

class ManualReportForm : public QueryForm {
public:
    bool CloseQuery() override;

    // Appends every piece that the delimiter ends, empty ones too, and then the rest unless it is empty.
    static void SplitText(std::string_view text, QXStringVector& parts, std::string_view delimiter);

protected:
    struct Subject {
        DataType Type;
        ListQuery Query;
        QXString QueryFailure; // these two are message codes or GBK texts
        QXString SyncFailure;
    };

    // Where the windows differ in the controls that both have.
    struct Layout {
        const char16_t* Caption;
        int Width;
        QPoint StateFilter;
        QPoint OperationFilter;
        QPoint Date;
        QPoint QueryButton;
        int ListMargin;
        int OperationButtonLeft;
        const char16_t* SheetButtonCaption;
    };

    ManualReportForm(TComponent* owner, Subject subject, const Layout& layout);

    void InitForm() override { InitControls(); }
    void OnThreadEnd(int command) override;

    // Fills the filters, choosing nothing in them, and sets the accounting date.
    virtual void InitControls();
    virtual void SetButtonsEnabled(bool enabled);
    virtual void btOperaMtClick() = 0;
    virtual void btUploadXMLClick() = 0;
    virtual void btUploadExcelClick() = 0;

    // A builder writes the upload's rows to a file. After false there is nothing to send.
    using Builder = bool (*)(ManualUpload& upload);
    void Upload(Builder build);

    void btnQueryClick();
    QXPropertyVector CheckedRows() const { return RowsOf(*FResultList, TQXItemState::Checked); }

    // False, after a box that says why, while an upload of this window's type is under way in any window.
    bool RowsMayChange() const;

    TQXPanel* FQueryPanel = nullptr;
    TQXPanel* FButtonPanel = nullptr;

private:
    void LayOutQueryPanel(const Layout& layout);
    void LayOutResultPanel(int listMargin);
    void LayOutButtonPanel(const Layout& layout);

    void StartQuery(QXProperty filter, const QXString& syncDate);
    void FinishQuery();
    static bool Synchronise(const QXString& date);
    void btSyncClick();
    void cbSelectAllClick();

    bool StartUpload(Builder build);
    void UploadTask(Builder build, const std::stop_token& stop);
    void SetBusy(bool busy);
    void UpdateButtons();

    const Subject FSubject;
    ManualUpload FUpload;
    bool FBusy = false;
    std::optional<UploadUnderWay> FUnderWay; // while busy
    std::atomic<bool> FTaskRanToEnd = false;
    std::atomic<bool> FFileBuilt = false;
    QXString FTaskFailure; // why the task ended early; written by it, read once it has ended
    bool FQuerying = false;
    bool FQueryAgain = false;
    QXString FQueryDate; // of the query under way or the last one
    QPointer<TWinControl> FKeptFocus;
    // Written by the query's task, read once it has ended.
    std::atomic<bool> FSyncFailed = false;
    std::optional<QXPropertyVector> FFetched;
    QXString FUploadText; // what the upload under way has said, shown again once a query has ended

    TQXLabeledComboBox* FStateFilter = nullptr;
    TQXLabeledComboBox* FOperationFilter = nullptr;
    TQXDateTimeEdit* FDateEdit = nullptr;
    TQXPanelList* FResultList = nullptr;
    TQXCheckBox* FSelectAllBox = nullptr;
    TWinControl* FQueryButton = nullptr;
    TWinControl* FSyncButton = nullptr;
    TWinControl* FOperationButton = nullptr;
    TWinControl* FPackageButton = nullptr;
    TWinControl* FSheetButton = nullptr;
    TWinControl* FExitButton = nullptr;
};

} // namespace qx
