// A modal dialog that sets one coded attribute of report rows on the back end. That is all it gives back: the caller
// queries its list again, whatever the outcome.
#pragma once

#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXPanel.h"
#include "forms/base/TTemplateFrm.h"
#include "report/core/ReportKeys.h"

namespace qx {

class RowMaintenanceForm : public TTemplateFrm {
protected:
    struct Attribute {
        const char16_t* Caption;
        const char16_t* Label;
        int LabelWidth;
        const char* Key;
        const char* Parameter;
    };

    static const Attribute OPERATION;
    static const Attribute REPORT_OR_NOT;

    RowMaintenanceForm(TComponent* owner, const Attribute& attribute, QXPropertyVector rows);

    void Construct() override;

    // Sends the chosen code and shows any failure. True closes the dialog.
    virtual bool SendCode(const QXString& code) const = 0;

    // SendCode for large payments: one record for each row. The failure text is GBK.
    bool SendForPayments(const Exchange& exchange, const QXString& code, std::string_view failureText) const;

    const QXPropertyVector& Rows() const { return FRows; }

private:
    void btnOperClick();

    const Attribute FAttribute;
    const QXPropertyVector FRows;
    TQXPanel* FPanel;
    TQXLabeledComboBox* FCodeBox;
};

} // namespace qx
