// The window of the automatic daily report. While it is open it asks once a minute whether the report is due, and its
// button reports at once; AutoUpload does the work, on a worker, and the window shows its log lines as they come.
// Closing the window asks the run to stop, and while one is under way no manual window changes rows. It lists its
// runs and their log. The configuration is read once, when the window is made.
#pragma once

#include "components/edit/TQXPanel.h"
#include "components/list/TQXListView.h"
#include "forms/base/TTemplateFrm.h"
#include "report/auto/run/AutoUpload.h"
#include "report/auto/run/RunSchedule.h"
#include "report/core/UploadUnderWay.h"

namespace qx {

class TDataAutoUploadFrm : public TTemplateFrm, private RunListener {
    Q_OBJECT

public:
    explicit TDataAutoUploadFrm(TComponent* owner);

    void WriteLog(const QXString& type, const QXString& text, bool show) override;
    void AddTaskRow(const QXString& errorText, const QXString& status) override;
    void ClearTaskList() { FTaskList->Clear(); }

    // For a menu entry that does what the button does.
    void pmUpLoadClick() { btnUploadClick(); }

protected:
    // Reads the configuration and starts the timer.
    void Construct() override;

    // The run has ended: the button and the timer work again.
    void OnThreadEnd(int command) override;

private:
    void LayOutTaskList();
    void LayOutButtons();
    void LayOutLog();

    void tmUploadTimer();
    void btnUploadClick();
    void btnExitClick();
    void lvInfoCustomDrawItem(const TListItem& item);
    void lvInfoDblClick();

    // Says in the status line when there is none.
    bool HasConfig();

    void RunUpload(bool isManualRun);
    void AllowRuns(bool allow);
    void ClearStatusText() override;
    void ShowLogLine(const QXString& type, const QXString& text);

    TQXPanel* FPanel = nullptr;
    TQXListView* FTaskList = nullptr;
    TQXListView* FLogList = nullptr;
    TTimer* FUploadTimer = nullptr;

    const QXString FTaskKeys = "EXEDATE; EXETIME; EXESTS; ERRMSG; DADATE";
    AutoUpload FUpload{*this};
    RunSchedule FSchedule{*this};
    std::optional<UploadUnderWay> FUnderWay; // while a run may be under way
};

} // namespace qx
