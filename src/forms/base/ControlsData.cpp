/*
 * Checks a part of a form and then gathers the values of its visible fields, each under the name
 * in its DataField. Collect walks down through the children and stops at a field, whose own
 * children are not visited. The checks run first, so data stays untouched when one refuses.
 */
#include "forms/base/ControlsData.h"

#include "common/Messages.h"
#include "components/edit/TQXCheckComboBox.h"
#include "components/edit/TQXDateTimeEdit.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXLabeledEdit.h"
#include "components/edit/TQXMoneyEdit.h"
#include "components/edit/typed/CheckTextByType.h"
#include "convert/Amounts.h"
#include "forms/base/ControlChecks.h"
#include "types/TException.h"

namespace qx {
namespace {

bool IsField(const TWinControl& control)
{
    constexpr std::string_view CLASSES[] = {"TQXLabeledEdit", "TCustomQXDateTimeEdit", "TCustomMoneyEdit",
                                            "TCustomLabeledComboBox", "TQXCheckComboBox"};
    return std::ranges::any_of(CLASSES, [&control](std::string_view name) { return control.InheritsFrom(name); });
}

QXString FieldValue(TWinControl& field)
{
    if (auto* date = qobject_cast<TCustomQXDateTimeEdit*>(&field)) {
        return TrimmedInput(date->GetFormatText());
    }
    const QXString text = TrimmedInput(GetProp<std::string>(field, "Text"));
    return field.InheritsFrom("TCustomMoneyEdit") ? StrToCurrency(text) : text;
}

void CollectField(TWinControl& field, QXProperty& data, bool skipEmpty)
{
    const auto key = GetProp<std::string>(field, "DataField");
    if (key.empty()) {
        return;
    }
    // A combo box stores two values: with the DataField BANK, its key under BANK and its value
    // under C_BANK. If empty fields are skipped and nothing is selected, the branch below stores
    // its text, if there is one, under BANK alone.
    if (auto* box = qobject_cast<TCustomLabeledComboBox*>(&field);
        box != nullptr && (!skipEmpty || box->ItemIndex() >= 0)) {
        data.SetValue(key, TrimmedInput(box->GetKey()));
        data.SetValue("C_" + key, TrimmedInput(box->GetValue()));
    } else if (const QXString value = FieldValue(field); !skipEmpty || !value.empty()) {
        data.SetValue(key, value);
    }
}

void Collect(const TWinControl& parent, QXProperty& data, bool skipEmpty)
{
    for (TControl* child : parent.Controls()) {
        auto* control = qobject_cast<TWinControl*>(child);
        // A hidden control keeps its children out as well. A disabled one is still read, though
        // the checks pass it over.
        if (control == nullptr || !control->Visible()) {
            continue;
        }
        if (IsField(*control)) {
            CollectField(*control, data, skipEmpty);
        } else {
            Collect(*control, data, skipEmpty);
        }
    }
}

} // namespace

bool GetControlsData(TWinControl* control, QXProperty& data, bool skipEmpty)
{
    // A hidden control counts as success with nothing collected, null as failure.
    if (control == nullptr || !control->Visible()) {
        return control != nullptr;
    }
    try {
        CheckControls(control, true);
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
        return false;
    }
    Collect(*control, data, skipEmpty);
    return true;
}

} // namespace qx
