/*
 * Runs report uploads from a form, started by a timer when the schedule is due or by the user's
 * click. Both ways lead to one function that bars further runs, starts a worker thread and leaves
 * it to the thread's end to allow them again. Status, task rows and log lines may come from
 * outside the UI thread, so their methods hand the display work over to it.
 */
#include "report/auto/TDataAutoUploadFrm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "platform/system/Clock.h"
#include "platform/ui/desktop/UiThread.h"
#include "platform/ui/model/Application.h"
#include "report/core/DailyLog.h"
#include "report/core/ReportKeys.h"
#include "report/dialogs/TLogInfoFrm.h"

namespace qx {
namespace {

// The cell that ShowLogLine fills with the time stamp and the text.
constexpr int LOG_TEXT_COLUMN = 1;

// A list that is longer starts anew; the daily log keeps every line.
constexpr int LOG_ROW_LIMIT = 100;

constexpr std::pair<std::string_view, TColor> LOG_COLORS[] = {
    {LOG_SYSTEM, clBlack}, {LOG_MESSAGE, clBlue}, {LOG_ERROR, clRed}};

} // namespace

void TDataAutoUploadFrm::Construct()
{
    TTemplateFrm::Construct();
    FUpload.LoadConfig();
    ClearTaskList();
    // Started last, since a tick consults the configuration loaded above.
    FUploadTimer->SetEnabled(true);
}

void TDataAutoUploadFrm::tmUploadTimer()
{
    if (HasConfig() && FSchedule.IsDue(*FUpload.Config(), Now())) {
        RunUpload(false);
    }
}

void TDataAutoUploadFrm::btnUploadClick()
{
    // The enabled timer doubles as the sign that no run is under way, as AllowRuns switches it off
    // for the length of one.
    if (HasConfig() && FUploadTimer->Enabled()) {
        RunUpload(true);
    }
}

void TDataAutoUploadFrm::btnExitClick()
{
    Hide();
    Close();
}

bool TDataAutoUploadFrm::HasConfig()
{
    if (!FUpload.Config()) {
        SetStatusText("未取得上报配置，请保存配置后重新打开本窗口"_gbk);
    }
    return FUpload.Config().has_value();
}

// Neither the button nor the timer may start a run while one is under way, also while its boxes serve events. However
// the run ends, both come back: a timer left off would end the automatic reporting without a word.
void TDataAutoUploadFrm::RunUpload(bool isManualRun)
{
    AllowRuns(false);
    bool started = false;
    RunOrShowError([&] {
        const std::optional<AutoUpload::Folders> folders = AutoUpload::FindFolders();
        // The folders are captured by value because the thread's work goes on after this function
        // has returned.
        RunThread(WM_TASKDONE,
                  [this, isManualRun, folders](TProcessThread& thread) {
                      FUpload.RunUpload(isManualRun, folders, thread.StopToken());
                  },
                  {});
        started = true;
    });
    // If finding the folders or starting the thread fails, no thread end will follow to allow runs
    // again, so it is done here.
    if (!started) {
        StopTaskClock();
        AllowRuns(true);
    }
}

void TDataAutoUploadFrm::OnThreadEnd(int /*command*/)
{
    AllowRuns(true);
}

void TDataAutoUploadFrm::AllowRuns(bool allow)
{
    FUploadTimer->SetEnabled(allow);
    FPanel->SetEnabled(allow);
    if (allow) {
        // FUnderWay holds its value only while runs are barred, in step with the timer and the
        // panel.
        FUnderWay.reset();
    } else {
        FUnderWay.emplace({DataType::LargePayments, DataType::DailyTotals});
    }
}

void TDataAutoUploadFrm::ClearStatusText()
{
    RunOnUiThread([this] { SetStatusText({}); });
}

void TDataAutoUploadFrm::AddTaskRow(const QXString& errorText, const QXString& status)
{
    if (!IsUiThread()) {
        // Calls itself again on the UI thread. The captures by reference rely on that call
        // finishing before RunOnUiThread returns.
        RunOnUiThread([&] { AddTaskRow(errorText, status); });
        return;
    }
    const TDateTime now = Now();
    QXProperty row = {
        {"EXEDATE", FormatDateTime("yyyy-mm-dd", now)},
        {"EXETIME", FormatDateTime("hh:nn:ss", now)},
        {"EXESTS", status},
        {"ERRMSG", errorText},
        {"DADATE", FUpload.RowDate()},
    };
    FTaskList->Add(row, FTaskKeys);
}

void TDataAutoUploadFrm::WriteLog(const QXString& type, const QXString& text, bool show)
{
    // The daily log gets the line in any case; the flag decides only about the list on the form.
    WriteDailyLog(MODULE_LOG, text);
    if (show) {
        RunOnUiThread([&] { ShowLogLine(type, text); });
    }
}

void TDataAutoUploadFrm::ShowLogLine(const QXString& type, const QXString& text)
{
    const QXString stamp = LogStamp();
    // Tested before the insertion, so the list grows to 101 lines, and the next one clears it and
    // stands alone.
    if (FLogList->Items().Count() > LOG_ROW_LIMIT) {
        FLogList->Clear();
    }
    // The newest line goes on top.
    TListItem* line = FLogList->Items().Insert(0);
    line->SetCaption(type);
    line->AddSubItem(stamp + text);
    FLogList->SetItemFocused(line);
}

void TDataAutoUploadFrm::lvInfoCustomDrawItem(const TListItem& item)
{
    // A caption that matches no entry leaves the colour as it was.
    for (const auto& [type, color] : LOG_COLORS) {
        if (item.Caption() == type) {
            FLogList->Canvas().FontColor = color;
        }
    }
}

void TDataAutoUploadFrm::lvInfoDblClick()
{
    if (const TListItem* line = FLogList->Selected()) {
        const auto viewer = CreateForm<TLogInfoFrm>(&Application());
        viewer->Memo1->Lines().Add(line->Cell(LOG_TEXT_COLUMN));
        viewer->ShowModal();
    }
}

} // namespace qx
