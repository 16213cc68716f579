#include "report/manual/ManualReportForm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/comm/Requests.h"
#include "platform/ui/desktop/UiThread.h"
#include "report/core/DailyLog.h"
#include "report/core/ReportKeys.h"

namespace qx {
namespace {

constexpr std::string_view CLOSE_REFUSED = "YQMRM16";
constexpr char SYNC_BY_HAND[] = "02";

} // namespace

void ManualReportForm::InitControls()
{
    FillFromParameter(*FStateFilter, "SCUPLFLG");
    FillFromParameter(*FOperationFilter, "SCOPRTYP");
    QXStringVector dateParts;
    SplitText(GetSysProperty(property::ACCOUNTING_DATE), dateParts, "-");
    FDateEdit->SetText(dateParts.Join(""));
    TakeDataDate();
}

void ManualReportForm::SplitText(std::string_view text, QXStringVector& parts, std::string_view delimiter)
{
    QXStringVector pieces = StrSplit(text, delimiter, true);
    if (!pieces.empty() && pieces.back().empty()) {
        pieces.pop_back();
    }
    parts.insert(parts.end(), pieces.begin(), pieces.end());
}

void ManualReportForm::TakeDataDate()
{
    FUpload.SetDataDate(StrTrim(FDateEdit->Text()));
}

void ManualReportForm::btnQueryClick()
{
    if (!InputIsValid(*FQueryPanel)) {
        return;
    }
    FResultList->Clear();
    RunQuery(FilledFields(*FQueryPanel));
    cbSelectAllClick();
    FUpload.RenewPackageId();
    TakeDataDate();
}

void ManualReportForm::RunQuery(QXProperty filter)
{
    if (!FSubject.Query.Run(*this, std::move(filter), *FResultList)) {
        ShowErrorMessage(TranslateText(FSubject.QueryFailure, false));
    }
}

void ManualReportForm::btSyncClick()
{
    if (!InputIsValid(*FQueryPanel)) {
        return;
    }
    const QXString date = FilledFields(*FQueryPanel).GetValue(row_key::DATA_DATE);
    if (date.empty()) {
        ShowErrorMessage(GetMappedText("请输入查询日期"_gbk));
        return;
    }
    QXIniPlus request;
    request.SetProperty(exchange::SYNCHRONISE.Request, {{"GETTYP", SYNC_BY_HAND}, {row_key::DATA_DATE, date}});
    if (SendRequest(exchange::SYNCHRONISE.Code, request)) {
        btnQueryClick();
    } else {
        ShowErrorMessage(TranslateText(FSubject.SyncFailure, false));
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
    if (FBusy || !FUpload.TakeRows(RowsOf(*FResultList, TQXItemState::All))) {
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
    RunThread(WM_TASKDONE, [this, build](TProcessThread& thread) { UploadTask(build, thread.StopToken()); }, {});
    return true;
}

// Builds the file too, since a day of many payments takes seconds to write.
void ManualReportForm::UploadTask(Builder build, const std::stop_token& stop)
{
    FFileBuilt = build(FUpload);
    if (!FFileBuilt) {
        FTaskRanToEnd = true;
        return;
    }
    const QPointer<ManualReportForm> form = this;
    FUpload.Send(stop, [form] {
        PostToUiThread([form] {
            if (form) {
                form->SetStatusText("另一上报正在进行，本次上报将在其结束后开始"_gbk);
            }
        });
    });
    FTaskRanToEnd = true;
}

void ManualReportForm::OnThreadEnd(int /*command*/)
{
    // The delivery journal holds what a broken task left, and the next upload or automatic run finishes it.
    if (!FTaskRanToEnd) {
        const QXString broken = GetMappedText("上报任务意外中止，未完成的文件将随下次上报发送"_gbk);
        WriteDailyLog(MODULE_LOG, broken);
        ShowErrorMessage(broken);
    } else if (!FFileBuilt) {
        // Nothing was sent, so the list stands as it was.
        SetStatusText({});
        SetBusy(false);
        return;
    }
    RunOrShowError([this] {
        SetStatusText({});
        btnQueryClick();
    });
    SetBusy(false);
}

void ManualReportForm::SetBusy(bool busy)
{
    FBusy = busy;
    SetButtonsEnabled(!busy);
}

void ManualReportForm::SetButtonsEnabled(bool enabled)
{
    for (TWinControl* button : {FPackageButton, FSheetButton, FQueryButton, FExitButton}) {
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
