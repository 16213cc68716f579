/*
 * Gives ManualReportForm the totals query with its columns, texts and layout, and adds no
 * controls, so the constructor body stays empty. The one handler here passes a single checked row
 * to a modal dialog and then runs the query again, so that the list is fetched anew after the
 * dialog has closed.
 */
#include "report/manual/TPayInfoTotalManualFrm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "platform/ui/model/Application.h"
#include "report/core/ReportKeys.h"
#include "report/dialogs/TOperaMaintainFrm.h"

namespace qx {
namespace {

ListQuery TotalsQuery()
{
    return {exchange::QUERY_TOTALS.Code,
            exchange::QUERY_TOTALS.Request,
            exchange::QUERY_TOTALS.Reply,
            {
                {u"数据日期", 120, row_key::DATA_DATE},
                {u"操作类型", 120, row_key::OPERATION, "SCOPRTYP"},
                {u"当日支付总金额（调整值）", 200, "TOTMNT"},
                {u"当日大额总金额（调整值）", 200, "TOTBIT"},
                {u"当日大额笔数（调整值）", 180, "BIGNUT"},
                {u"上报标志", 120, row_key::UPLOAD_STATE, "SCUPLFLG"},
            }};
}

} // namespace

TPayInfoTotalManualFrm::TPayInfoTotalManualFrm(TComponent* owner)
    : ManualReportForm(owner, {DataType::DailyTotals, TotalsQuery(), "数据查询失败"_gbk, "同步失败"_gbk},
                       {.Caption = u"支付总额数据手动上报",
                        .Width = 984,
                        .StateFilter = {188, 46},
                        .OperationFilter = {783, 46},
                        .Date = {488, 46},
                        .QueryButton = {812, 91},
                        .ListMargin = 20,
                        .OperationButtonLeft = 576,
                        .SheetButtonCaption = u"上报EXCEL"})
{
}

void TPayInfoTotalManualFrm::btOperaMtClick()
{
    if (!RowsMayChange()) {
        return;
    }
    QXPropertyVector rows = CheckedRows();
    // Both 0 and 2 checked rows end here, each case with its own text; only a single row gets
    // through to the dialog.
    if (rows.size() != 1) {
        ShowErrorMessage(GetMappedText(rows.empty() ? "请选择一条记录"_gbk : "只能选择一条记录"_gbk));
        return;
    }
    // The rows are moved out, so they must not be used after this line.
    CreateForm<TOperaMaintainFrm>(&Application(), std::move(rows))->ShowModal();
    btnQueryClick();
}

} // namespace qx
