#include "report/manual/ManualReportForm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/comm/Requests.h"
#include "platform/ui/desktop/UiThread.h"
#include "report/core/DailyLog.h"
#include "report/core/ReportKeys.h"
#include "report/core/TaskFailure.h"

namespace qx {
namespace {

constexpr std::string_view CLOSE_REFUSED = "YQMRM16";
constexpr char SYNC_BY_HAND[] = "02";
constexpr std::string_view QUERYING = "YQMRA01";

// The two kinds of task, as RunThread takes them and OnThreadEnd gets them back.
constexpr std::string_view UPLOAD_TASK = "1";
constexpr std::string_view QUERY_TASK = "2";
constexpr int QUERY_TASK_NUMBER = 2;

} // namespace

void ManualReportForm::InitControls()
{
    FillFromParameter(*FStateFilter, "SCUPLFLG");
    FillFromParameter(*FOperationFilter, "SCOPRTYP");
    QXStringVector dateParts;
    SplitText(GetSysProperty(property::ACCOUNTING_DATE), dateParts, "-");
    FDateEdit->SetText(dateParts.Join(""));
    FUpload.SetDataDate(StrTrim(FDateEdit->Text()));
}

void ManualReportForm::SplitText(std::string_view text, QXStringVector& parts, std::string_view delimiter)
{
    QXStringVector pieces = StrSplit(text, delimiter, true);
    if (!pieces.empty() && pieces.back().empty()) {
        pieces.pop_back();
    }
    parts.insert(parts.end(), pieces.begin(), pieces.end());
}

void ManualReportForm::btnQueryClick()
{
    if (InputIsValid(*FQueryPanel)) {
        StartQuery(FilledFields(*FQueryPanel), {});
    }
}

void ManualReportForm::btSyncClick()
{
    if (!InputIsValid(*FQueryPanel)) {
        return;
    }
    QXProperty filter = FilledFields(*FQueryPanel);
    const QXString date = filter.GetValue(row_key::DATA_DATE);
    if (date.empty()) {
        ShowErrorMessage(GetMappedText("请输入查询日期"_gbk));
        return;
    }
    StartQuery(std::move(filter), date);
}

// Asks the back end to take over the day's payments from the settlement module. A failure has been shown.
bool ManualReportForm::Synchronise(const QXString& date)
{
    QXIniPlus request;
    request.SetProperty(exchange::SYNCHRONISE.Request, {{"GETTYP", SYNC_BY_HAND}, {row_key::DATA_DATE, date}});
    return SendRequest(exchange::SYNCHRONISE.Code, request);
}

// On a worker, since a day of many payments takes seconds to come; the window answers meanwhile. A query asked for
// while one runs follows it, so that the list shows what the back end holds after a change.
void ManualReportForm::StartQuery(QXProperty filter, const QXString& syncDate)
{
    if (FQuerying) {
        FQueryAgain = true;
        return;
    }
    FQuerying = true;
    // The listed rows are of the day that their query asked for, and an upload names its files after that day.
    FQueryDate = StrTrim(FDateEdit->Text());
    UpdateButtons();
    FResultList->Clear();
    SetStatusText(QUERYING);
    FFetched.reset();
    FSyncFailed = false;
    RunThread(
        WM_TASKDONE,
        [this, filter = std::move(filter), syncDate](TProcessThread&) {
            FSyncFailed = !syncDate.empty() && !Synchronise(syncDate);
            if (!FSyncFailed) {
                FFetched = FSubject.Query.Fetch(filter);
            }
        },
        QUERY_TASK);
}

void ManualReportForm::FinishQuery()
{
    FQuerying = false;
    std::optional<QXPropertyVector> rows = std::exchange(FFetched, std::nullopt);
    if (FSyncFailed) {
        ShowErrorMessage(TranslateText(FSubject.SyncFailure, false));
    } else if (!rows) {
        ShowErrorMessage(TranslateText(FSubject.QueryFailure, false));
    } else {
        FSubject.Query.Show(std::move(*rows), *FResultList);
    }
    // A failed query alone leaves its text, but an upload under way gets its own back.
    if (rows || FBusy) {
        SetStatusText(FUploadText);
    }
    cbSelectAllClick();
    FUpload.RenewPackageId();
    FUpload.SetDataDate(FQueryDate);
    UpdateButtons();
    if (std::exchange(FQueryAgain, false)) {
        btnQueryClick();
    }
}

void ManualReportForm::cbSelectAllClick()
{
    if (FSelectAllBox->Checked()) {
        FResultList->CheckAll();
    } else {
        FResultList->UnCheckAll();
    }
}

void ManualReportForm::Upload(Builder build)
{
    if (FBusy || !FUpload.TakeRows(FResultList->ShareRows(TQXItemState::All))) {
        return;
    }
    SetBusy(true);
    bool started = false;
    RunOrShowError([&] { started = StartUpload(build); });
    if (!started) {
        StopTaskClock();
        SetBusy(false);
        SetStatusText({});
    }
}

bool ManualReportForm::StartUpload(Builder build)
{
    FTaskRanToEnd = false;
    FFileBuilt = false;
    RunThread(
        WM_TASKDONE, [this, build](TProcessThread& thread) { UploadTask(build, thread.StopToken()); }, UPLOAD_TASK);
    return true;
}

// Builds the file too, since a day of many payments takes seconds to write. What ends it early is told once it has
// ended.
void ManualReportForm::UploadTask(Builder build, const std::stop_token& stop)
{
    try {
        FFileBuilt = build(FUpload);
        if (!FFileBuilt) {
            FTaskRanToEnd = true;
            return;
        }
        const QPointer<ManualReportForm> form = this;
        const auto say = [form](const QXString& text) {
            PostToUiThread([form, text] {
                if (form) {
                    form->FUploadText = text;
                    form->SetStatusText(text);
                }
            });
        };
        FUpload.Send(
            stop, [say] { say("另一上报正在进行，本次上报将在其结束后开始"_gbk); }, [say] { say({}); });
        FTaskRanToEnd = true;
    } catch (...) {
        FTaskFailure = CurrentFailureReason();
    }
}

void ManualReportForm::OnThreadEnd(int command)
{
    if (command == QUERY_TASK_NUMBER) {
        FinishQuery();
        return;
    }
    // The id named this upload's files, which may be on the server whatever became of the task.
    FUpload.RenewPackageId();
    FUploadText.clear();
    if (!FTaskRanToEnd) {
        // The delivery journal holds what a broken task left, and the next upload or automatic run finishes it.
        const QXString reason = std::exchange(FTaskFailure, {});
        const QXString broken = reason.empty() ? GetMappedText("上报任务意外中止，未完成的文件将随下次上报发送"_gbk)
                                               : TaskBrokenText(reason);
        WriteDailyLog(MODULE_LOG, broken);
        ShowErrorMessage(broken);
    }
    RunOrShowError([this] {
        SetStatusText(FQuerying ? QUERYING : std::string_view());
        // Without a file nothing was sent, so the list stands as it was.
        if (FTaskRanToEnd && FFileBuilt) {
            btnQueryClick();
        }
    });
    SetBusy(false);
}

void ManualReportForm::SetBusy(bool busy)
{
    FBusy = busy;
    if (busy) {
        FUnderWay.emplace({FSubject.Type});
    } else {
        FUnderWay.reset();
    }
    UpdateButtons();
}

bool ManualReportForm::RowsMayChange() const
{
    if (UploadUnderWay::IsUnderWay(FSubject.Type)) {
        ShowErrorMessage(GetMappedText("正在上报此类数据，请在上报结束后再修改"_gbk));
        return false;
    }
    return true;
}

// Synchronising stays possible during an upload, which a query does not disturb. What changes rows waits until the
// upload has marked them, or the marks would stand beside values that its file does not hold; in other windows it
// is refused meanwhile (RowsMayChange). The filters stay as the running query took them.
//
// A control that is disabled loses the focus, and gets it back once it is enabled again, so that a user at the
// keyboard goes on where they were.
void ManualReportForm::UpdateButtons()
{
    if (TWinControl* focused = ActiveControl()) {
        FKeptFocus = focused;
    }
    SetButtonsEnabled(!FBusy && !FQuerying);
    FSyncButton->SetEnabled(!FQuerying);
    FQueryPanel->SetEnabled(!FQuerying);
    if (ActiveControl() == nullptr && FKeptFocus && FKeptFocus->CanFocus()) {
        FKeptFocus->SetFocus();
    }
}

void ManualReportForm::SetButtonsEnabled(bool enabled)
{
    for (TWinControl* button : {FOperationButton, FPackageButton, FSheetButton, FQueryButton, FExitButton}) {
        button->SetEnabled(enabled);
    }
}

bool ManualReportForm::CloseQuery()
{
    if (FBusy) {
        ShowErrorMessage(CLOSE_REFUSED);
        return false;
    }
    return QueryForm::CloseQuery();
}

} // namespace qx
