/*
 * Takes the payment number from the first row when the dialog is built, and queries that payment's
 * transactions in InitForm. TransactionQuery describes both the request and the list's columns, so
 * the constructor has to set up the list with it before InitForm runs the query into it.
 */
#include "report/dialogs/TPayInfoDetailFrm.h"

#include "report/core/ReportKeys.h"
#include "report/dialogs/FormParts.h"
#include "report/dialogs/ListQuery.h"

namespace qx {
namespace {

// Called once to set up the columns and again to run the query, so a column changed here changes
// in both.
ListQuery TransactionQuery()
{
    return {exchange::QUERY_TRANSACTIONS.Code,
            exchange::QUERY_TRANSACTIONS.Request,
            exchange::QUERY_TRANSACTIONS.Reply,
            {
                {u"交易日期", 124, "TRSDAT"},
                {u"起息日期", 124, "ARLDAT"},
                {u"业务流水号", 124, "BUSNBR"},
                {u"业务子类型", 124, "OPRTYP", "SCBURTYP"},
                {u"金额", 124, "TRSAMT"},
                {u"币种", 124, "CCYNBR", "CSCCYALL"},
            }};
}

} // namespace

// Keeps only the number, so the dialog does not need the caller's rows later. Without rows it is
// empty, and InitForm still sends the query.
TPayInfoDetailFrm::TPayInfoDetailFrm(TComponent* owner, const QXPropertyVector& rows)
    : TTemplateFrm(owner), FPaymentNumber(rows.empty() ? QXString() : rows.front().GetValue(row_key::NUMBER))
{
    SetCaption(u"衡审委大额支付明细");
    SetClientSize(786, 624);
    TQXPanel* body = AddPanel(*this, "pnlBody", {}, alClient);
    TQXPanel* bottom = AddPanel(*this, "pnlBottom", {0, 568, 786, 34}, alBottom);

    AddTitle(*body, "tlDetail", {46, 10}, u"大额支付明细", GlyphKind::Document);
    FResultList = Add<TQXPanelList>("plResult", body, body->Bounds().marginsRemoved({20, 40, 20, 0}));
    TransactionQuery().SetUp(*FResultList);

    TQXBitBtn* exit = AddGlyphButton(*bottom, "btnExit", {676, 6, 90, 24}, u"退出[&E]", GlyphKind::Cancel);
    exit->SetTabStop(false);
    exit->OnClick = [this] { Close(); };
}

void TPayInfoDetailFrm::InitForm()
{
    // The dialog has nothing to add to the request's own error box.
    std::ignore = TransactionQuery().Run(*this, {{row_key::NUMBER, FPaymentNumber}}, *FResultList);
}

} // namespace qx
