// The base of every window of the module. Without a line in the derived form it gives localised texts, the user's
// appearance, Enter and the arrows as Tab, and notices to the host. A modeless form frees itself when it is closed.
// Make forms with CreateForm.
#pragma once

#include "forms/base/ControlChecks.h"
#include "forms/base/FormAppearance.h"
#include "forms/base/FormTexts.h"
#include "platform/ui/model/Form.h"

namespace qx {

// Sent to the host's main window by a modeless form; WParam is the TForm.
constexpr int WM_FORMSHOWN = WM_USER + 201;
constexpr int WM_FORMCLOSED = WM_USER + 202;

class TBaseTemplateFrm : public TForm, public FormTexts, public FormAppearance {
    Q_OBJECT

public:
    explicit TBaseTemplateFrm(TComponent* owner);

    // A modal form has no minimise button.
    int ShowModal() override;

    // Minimising hides a modeless form; the host shows it again.
    void WndProc(TMessage& message) override;

    // Those of ControlChecks.h, with the rule for the minus sign.
    static bool CheckEmpty(TWinControl* control) { return qx::CheckEmpty(control); }
    static bool CheckEmptyAll(TWinControl* control) { return qx::CheckEmptyAll(control); }
    static bool CheckFormat(TWinControl* control) { return qx::CheckFormat(control, SignRule::Check); }
    static bool CheckFormatAll(TWinControl* control) { return qx::CheckFormatAll(control, SignRule::Check); }
    static bool CheckControls(TWinControl* control, bool alsoActive)
    {
        return qx::CheckControls(control, alsoActive, SignRule::Check);
    }

protected:
    // The form's events. An override calls the inherited one.
    virtual void FormCreate() { SetComponetsStrings(); }
    virtual void FormShow();
    virtual void FormClose(TCloseAction& action);
    virtual void FormKeyDown(int& key, TShiftState shift);

    // Applies the appearance and the icon; the texts are in place by then.
    void Construct() override;

private:
    void SetComponetsStrings();
    void NotifyHost(int message);
};

} // namespace qx
