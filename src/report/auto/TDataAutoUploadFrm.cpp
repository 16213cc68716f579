#include "report/auto/TDataAutoUploadFrm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "host/comm/CReLoginHelper.h"
#include "host/comm/Requests.h"
#include "platform/system/Clock.h"
#include "platform/ui/desktop/UiThread.h"
#include "platform/ui/model/Application.h"
#include "report/core/DailyLog.h"
#include "report/core/ReportKeys.h"
#include "report/dialogs/TLogInfoFrm.h"
#include "types/TException.h"

namespace qx {
namespace {

constexpr std::string_view NOT_CONNECTED = "YQUPD20";

constexpr int LOG_TEXT_COLUMN = 1;

// A list that is longer starts anew; the daily log keeps every line.
constexpr int LOG_ROW_LIMIT = 100;

constexpr std::pair<std::string_view, TColor> LOG_COLORS[] = {
    {LOG_SYSTEM, clBlack}, {LOG_MESSAGE, clBlue}, {LOG_ERROR, clRed}};

// Is the module's re-login lock for as long as it lives.
class OwnReloginLock {
public:
    OwnReloginLock() = default;
    ~OwnReloginLock() { SetReloginCriticalSection(FEarlier); }
    OwnReloginLock(const OwnReloginLock&) = delete;
    OwnReloginLock& operator=(const OwnReloginLock&) = delete;

private:
    CriticalSection FLock;
    CriticalSection* FEarlier = SetReloginCriticalSection(&FLock);
};

} // namespace

void TDataAutoUploadFrm::Construct()
{
    TTemplateFrm::Construct();
    FUpload.LoadConfig();
    ClearTaskList();
    FUploadTimer->SetEnabled(true);
}

void TDataAutoUploadFrm::tmUploadTimer()
{
    if (!HasConfig() || FUpload.Config()->ValueView(config_key::AUTOMATIC) == AUTOMATIC_OFF) {
        return;
    }
    const std::string time = FormatDateTime("hhnnss", Now());
    const OwnReloginLock lock;
    if (!CReLoginHelper().CheckConnection(true)) {
        WriteLog(LOG_ERROR, TranslateText(NOT_CONNECTED), true);
        return;
    }
    // Compared as texts, so that "0830" means 08:30:00 and an empty time means always.
    if (CheckDayEnd() && time >= FUpload.Config()->ValueView(config_key::UPLOAD_TIME)) {
        RunUpload(false);
    }
}

void TDataAutoUploadFrm::btnUploadClick()
{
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

bool TDataAutoUploadFrm::CheckDayEnd()
{
    QXIniPlus reply;
    try {
        SendRequestEx("DYENDSTA", {}, reply, CONTINUATION_SECTION, /*keepPartial=*/false, /*rethrow=*/true);
    } catch (const TException&) {
        return false; // the next tick asks again
    }
    const QXPropertyVector& states = reply.Records("DAYENDSTY");
    if (states.empty() || states.front().ValueView("STAFLG") != "Y") {
        WriteLog(LOG_ERROR, GetMappedText("正在进行日终或轧账！"_gbk), true);
        return false;
    }
    return true;
}

// Neither the button nor the timer may start a run while one is under way, also while its boxes serve events. However
// the run ends, both come back: a timer left off would end the automatic reporting without a word.
void TDataAutoUploadFrm::RunUpload(bool isManualRun)
{
    AllowRuns(false);
    bool started = false;
    RunOrShowError([&] {
        const std::optional<QXString> directory = AutoUpload::FindReportDirectory();
        RunThread(WM_TASKDONE,
                  [this, isManualRun, directory](TProcessThread& thread) {
                      FUpload.RunUpload(isManualRun, directory, thread.StopToken());
                  },
                  {});
        started = true;
    });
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
}

void TDataAutoUploadFrm::ClearStatusText()
{
    RunOnUiThread([this] { SetStatusText({}); });
}

void TDataAutoUploadFrm::AddTaskRow(const QXString& errorText, const QXString& status)
{
    if (!IsUiThread()) {
        RunOnUiThread([&] { AddTaskRow(errorText, status); });
        return;
    }
    const TDateTime now = Now();
    QXProperty row = {
        {"EXEDATE", FormatDateTime("yyyy-mm-dd", now)},
        {"EXETIME", FormatDateTime("hh:nn:ss", now)},
        {"EXESTS", status},
        {"ERRMSG", errorText},
        {"DADATE", FUpload.DataDate()},
    };
    FTaskList->Add(row, FTaskKeys);
}

void TDataAutoUploadFrm::WriteLog(const QXString& type, const QXString& text, bool show)
{
    WriteDailyLog(MODULE_LOG, text);
    if (show) {
        RunOnUiThread([&] { ShowLogLine(type, text); });
    }
}

void TDataAutoUploadFrm::ShowLogLine(const QXString& type, const QXString& text)
{
    const QXString stamp = LogStamp();
    if (FLogList->Items().Count() > LOG_ROW_LIMIT) {
        FLogList->Clear();
    }
    TListItem* line = FLogList->Items().Insert(0);
    line->SetCaption(type);
    line->AddSubItem(stamp + text);
    FLogList->SetItemFocused(line);
}

void TDataAutoUploadFrm::lvInfoCustomDrawItem(const TListItem& item)
{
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
