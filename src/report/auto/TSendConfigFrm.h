// The window of the reporting configuration. It loads the back end's record after it is first shown, and saves the
// whole record back. It keeps no copy: each field's DataField names its key.
#pragma once

#include "components/edit/TQXCheckBox.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXPanel.h"
#include "components/edit/typed/CustomQXLabeledEdit.h"
#include "forms/base/TTemplateFrm.h"

namespace qx {

class TSendConfigFrm : public TTemplateFrm {
    Q_OBJECT

public:
    explicit TSendConfigFrm(TComponent* owner);

    // After false the failure has been shown.
    bool SaveConfig();

protected:
    void InitForm() override;

private:
    struct Edit {
        TCustomQXLabeledEdit* Control;
        QXString MissingText; // in GBK; none for a field that may stay empty
    };

    // A combo box of two entries, which is set and read by their names (in GBK). Any code but the first shows as the
    // other name, and any text but the first name is saved as the other code.
    struct Switch {
        TQXLabeledComboBox* Control;
        QXString Parameter;
        QXString Code;
        QXString Name;
        QXString OtherCode;
        QXString OtherName;
    };

    void LayOutCompany();
    void LayOutServer();
    void LayOutSchedule();
    void LayOutButtons();
    void LayOutOptions();

    void btnOkClick();
    void btnExitClick() { Close(); }

    void ShowConfig(const QXProperty& config);
    void ShowDefaults();
    bool CheckEntries();
    QXProperty EnteredConfig() const;

    // Shows the failure of an exchange with the back end, and returns false after it.
    bool TryExchange(const std::function<void()>& exchange);

    TQXPanel* FPanel = nullptr;
    std::vector<Edit> FEdits;
    std::vector<Switch> FSwitches;
    TQXCheckBox* FXmlBox = nullptr;
    TQXCheckBox* FExcelBox = nullptr;
    TQXCheckBox* FOverLimitBox = nullptr;
};

} // namespace qx
