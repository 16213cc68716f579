/*
 * A small dialog that asks for one code to be set on the rows it was given. The attribute supplies
 * the captions, the key and the parameter that fills the box, so one form serves both settings.
 * Construct must run before the box has entries; the OK button then reads the code and passes it
 * to SendCode. SendForPayments builds and sends the request for rows that are known by payment
 * number.
 */
#include "report/dialogs/RowMaintenanceForm.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "forms/base/ControlsData.h"
#include "host/comm/Requests.h"
#include "report/core/ReportKeys.h"
#include "report/dialogs/FormParts.h"

namespace qx {

// constinit makes the compiler build these constants, so they are ready before any dynamic
// initialisation.
constinit const RowMaintenanceForm::Attribute RowMaintenanceForm::OPERATION{u"操作类型设置", u"操作类型", 65,
                                                                            row_key::OPERATION, "SCOPRTYP"};
constinit const RowMaintenanceForm::Attribute RowMaintenanceForm::REPORT_OR_NOT{u"是否上报设置", u"是否上报", 60,
                                                                                row_key::REPORT_OR_NOT, "SCDESUPL"};

RowMaintenanceForm::RowMaintenanceForm(TComponent* owner, const Attribute& attribute, QXPropertyVector rows)
    : TTemplateFrm(owner), FAttribute(attribute), FRows(std::move(rows))
{
    SetCaption(attribute.Caption);
    SetClientSize(359, 159);
    StatusBar->SetHeight(18);
    FPanel = AddPanel(*this, "Panel1", {}, alClient);

    // Kept in a variable because FieldLayout holds only a view of the name; for OPERATION it is
    // "cbxOPRTYP".
    const QXString boxName = QXString("cbx") + attribute.Key;
    FCodeBox = AddCodeBox(*FPanel, {boxName, {105, 42, 221, 0}, attribute.Label, attribute.LabelWidth, attribute.Key});
    FCodeBox->SetCanBeEmpty(false);

    AddGlyphButton(*FPanel, "btnOper", {75, 96, 95, 24}, u"确定", GlyphKind::Ok)->OnClick = [this] { btnOperClick(); };
    AddGlyphButton(*FPanel, "btnExit", {189, 96, 95, 24}, u"取消[&X]", GlyphKind::Cancel)->ModalResult = mrAbort;
}

void RowMaintenanceForm::Construct()
{
    TTemplateFrm::Construct();
    FillFromParameter(*FCodeBox, FAttribute.Parameter);
    // FillFromParameter selects nothing, so the first entry is chosen here.
    FCodeBox->SetItemIndex(0);
}

void RowMaintenanceForm::btnOperClick()
{
    QXProperty values;
    // Nothing is sent unless the controls' data is accepted, and the window closes only after a
    // successful send, so the choice stays for another try.
    if (GetControlsData(FPanel, values, true) && SendCode(values.GetValue(FAttribute.Key))) {
        Close();
    }
}

bool RowMaintenanceForm::SendForPayments(const Exchange& exchange, const QXString& code,
                                         std::string_view failureText) const
{
    QXIniPlus request;
    QXPropertyVector& records = request[exchange.Request];
    for (const QXProperty& row : FRows) {
        // Only the number and the new code travel, not the whole row: payments 17 and 18 with code
        // 02 give {DTANBR: 17, OPRTYP: 02} and {DTANBR: 18, OPRTYP: 02}.
        records.push_back({{row_key::NUMBER, row.GetValue(row_key::NUMBER)}, {FAttribute.Key, code}});
    }
    if (!SendRequest(exchange.Code, request)) {
        ShowErrorMessage(GetMappedText(failureText));
        return false;
    }
    return true;
}

} // namespace qx
