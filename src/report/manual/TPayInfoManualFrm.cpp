/*
 * Sets up a ManualReportForm for large payments: the query, columns, captions and positions go to
 * the base class, and two filters and two buttons are added on top. The two handlers that open a
 * maintenance dialog take the same path: RowsMayChange may stop them, the checked rows are moved
 * into the modal dialog, and the query runs again afterwards. The detail handler only shows a row,
 * so it uses neither that check nor a new query.
 */
#include "report/manual/TPayInfoManualFrm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "platform/ui/model/Application.h"
#include "report/core/ReportKeys.h"
#include "report/dialogs/TOperaLargerMaintainFrm.h"
#include "report/dialogs/TPayInfoDetailFrm.h"
#include "report/dialogs/TUpMaintainFrm.h"

namespace qx {
namespace {

constexpr char REQUEST_FAILED[] = "YQMRM01";

ListQuery PaymentQuery()
{
    // InitControls fills the two added filters from SCDTASRC and SCDESUPL as well, so a change to
    // either name has to be made in both places.
    return {exchange::QUERY_PAYMENTS.Code,
            exchange::QUERY_PAYMENTS.Request,
            exchange::QUERY_PAYMENTS.Reply,
            {
                {u"数据日期", 105, row_key::DATA_DATE},
                {u"付方名称", 160, "PAYNAM"},
                {u"收方名称", 160, "RECNAM"},
                {u"金额", 120, "PAYAMT"},
                {u"用途说明", 120, "USEEXP"},
                {u"数据来源", 80, "DTASRC", "SCDTASRC"},
                {u"上报标志", 80, row_key::UPLOAD_STATE, "SCUPLFLG"},
                {u"是否上报", 90, row_key::REPORT_OR_NOT, "SCDESUPL"},
                {u"操作类型", 100, row_key::OPERATION, "SCOPRTYP"},
            }};
}

QXString NoRowChecked()
{
    return "请至少选择一条记录"_gbk;
}

} // namespace

TPayInfoManualFrm::TPayInfoManualFrm(TComponent* owner)
    : ManualReportForm(owner, {DataType::LargePayments, PaymentQuery(), REQUEST_FAILED, REQUEST_FAILED},
                       {.Caption = u"大额资金支付数据手动上报",
                        .Width = 1046,
                        .StateFilter = {188, 42},
                        .OperationFilter = {488, 42},
                        .Date = {488, 76},
                        .QueryButton = {783, 42},
                        .ListMargin = 14,
                        .OperationButtonLeft = 511,
                        .SheetButtonCaption = u"上报Excel"})
{
    // The class gives its pointers no initial value, so InitControls and SetButtonsEnabled must
    // not run before this body has set them.
    FSourceFilter = AddCodeBox(*FQueryPanel, {"cbxDTASRC", {188, 76, 109, 0}, u"数据来源:", 70, "DTASRC"});
    FSourceFilter->SetTabOrder(3);
    FReportOrNotFilter =
        AddCodeBox(*FQueryPanel, {"cbxDESUPL", {783, 76, 109, 0}, u"是否上报:", 70, row_key::REPORT_OR_NOT});

    // The button is kept in no member, so this class's SetButtonsEnabled does not switch it.
    auto* detail = Add<TButton>("Button1", FButtonPanel, {413, 6, 75, 24}, u"查询详细");
    detail->SetTabOrder(1);
    detail->SetAnchors(akTop | akRight);
    detail->OnClick = [this] { btShowDetail(); };

    FExcludeButton = AddGlyphButton(*FButtonPanel, "btnNotUpload", {633, 6, 110, 24}, u"设置为不上报", GlyphKind::Edit);
    FExcludeButton->SetTabOrder(3);
    FExcludeButton->SetAnchors(akTop | akRight);
    FExcludeButton->OnClick = [this] { btnNotUploadClick(); };
}

void TPayInfoManualFrm::InitControls()
{
    ManualReportForm::InitControls();
    FillFromParameter(*FSourceFilter, "SCDTASRC");
    FillFromParameter(*FReportOrNotFilter, "SCDESUPL");
}

void TPayInfoManualFrm::SetButtonsEnabled(bool enabled)
{
    FExcludeButton->SetEnabled(enabled);
    ManualReportForm::SetButtonsEnabled(enabled);
}

void TPayInfoManualFrm::btnNotUploadClick()
{
    if (!RowsMayChange()) {
        return;
    }
    QXPropertyVector rows = CheckedRows();
    if (rows.empty()) {
        ShowInfoMessage(NoRowChecked());
        return;
    }
    // ShowModal returns once the dialog is closed. Its result is not looked at, so the query runs
    // again even when nothing was changed.
    CreateForm<TUpMaintainFrm>(&Application(), std::move(rows))->ShowModal();
    btnQueryClick();
}

void TPayInfoManualFrm::btOperaMtClick()
{
    if (!RowsMayChange()) {
        return;
    }
    QXPropertyVector rows = CheckedRows();
    if (rows.empty()) {
        ShowErrorMessage(GetMappedText(NoRowChecked()));
        return;
    }
    // One or more rows are passed on here, whereas TPayInfoTotalManualFrm accepts exactly one.
    CreateForm<TOperaLargerMaintainFrm>(&Application(), std::move(rows))->ShowModal();
    btnQueryClick();
}

void TPayInfoManualFrm::btShowDetail()
{
    const QXPropertyVector rows = CheckedRows();
    // With no row checked nothing happens and no message appears; with two or more only the error
    // is shown.
    if (rows.size() > 1) {
        ShowErrorMessage(GetMappedText("只能选取一条记录"_gbk));
    } else if (rows.size() == 1) {
        CreateForm<TPayInfoDetailFrm>(&Application(), rows)->ShowModal();
    }
}

} // namespace qx
