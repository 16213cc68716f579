/*
 * Serves the query windows with input checks, filter values and closing; a check fails by
 * throwing, which RunOrShowError turns into false.
 */
#include "report/manual/QueryForm.h"

#include "common/Messages.h"
#include "forms/base/ControlsData.h"

namespace qx {

bool QueryForm::InputIsValid(TWinControl& parent)
{
    return RunOrShowError([&] { CheckControls(&parent, true); });
}

QXProperty QueryForm::FilledFields(TWinControl& parent)
{
    QXProperty values;
    GetControlsData(&parent, values, true);
    return values;
}

void QueryForm::btnExitClick()
{
    Hide();
    Close();
}

} // namespace qx
