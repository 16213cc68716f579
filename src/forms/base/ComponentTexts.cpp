/*
 * Reads and replaces the texts of components whose classes keep them in different places, trying
 * published properties or casts in turn. ReadText gives the empty text for a component that has no
 * place for it, while WriteText, StringsOf and ColumnCaptionsOf end in a cast to a reference,
 * which throws std::bad_cast for the wrong kind. The setters in NumberedTexts refer to the
 * component's own objects and must not outlive them.
 */
#include "forms/base/ComponentTexts.h"

#include "components/edit/TQXComboBox.h"
#include "components/edit/TQXRadioGroup.h"
#include "components/edit/TQXStringGrid.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListView.h"
#include "platform/ui/controls/StatusBar.h"

namespace qx {

std::string ReadText(const TComponent& component, std::string_view property)
{
    if (IsPublishedProp(component, property)) {
        return GetProp<std::string>(component, property);
    }
    const auto* control = dynamic_cast<const TControl*>(&component);
    if (control == nullptr) {
        return {};
    }
    // Any other name falls back to the caption.
    return property == "Hint"          ? control->Hint()
           : property == "HelpKeyword" ? control->HelpKeyword()
                                       : control->Caption();
}

void WriteText(TComponent& component, std::string_view property, const std::string& text)
{
    if (IsPublishedProp(component, property)) {
        SetProp(component, property, text);
    } else if (auto& control = dynamic_cast<TControl&>(component); property == "Hint") {
        control.SetHint(text);
    } else if (property == "HelpKeyword") {
        control.SetHelpKeyword(text);
    } else {
        control.SetCaption(text);
    }
}

TStrings& StringsOf(TComponent& component, std::string_view list)
{
    if (auto* box = dynamic_cast<TCustomQXComboBox*>(&component)) {
        // Only a combo box looks at the list's name; an unknown name means its Items.
        return list == "KeyItems" ? box->KeyItems() : list == "ValueItems" ? box->ValueItems() : box->Items();
    }
    if (auto* box = dynamic_cast<TCustomListBox*>(&component)) {
        return box->Items();
    }
    if (auto* group = dynamic_cast<TRadioGroup*>(&component)) {
        return group->Items();
    }
    return dynamic_cast<TCustomMemo&>(component).Lines();
}

NumberedTexts ColumnCaptionsOf(TComponent& component)
{
    if (auto* grid = dynamic_cast<TCustomStringGrid*>(&component)) {
        // Count is taken now and does not follow columns added or removed later.
        return {grid->Columns().Count(),
                [grid](int index, const TText& caption) { grid->Columns().GetItem(index)->SetCaption(caption); }};
    }
    TListColumns& columns = dynamic_cast<TCustomListView&>(component).Columns();
    return {columns.Count(), [&columns](int index, const TText& caption) { columns[index]->SetCaption(caption); }};
}

NumberedTexts PanelTextsOf(TComponent& component)
{
    const auto setText = [&component](int index, const TText& text) {
        // Each call reads the current list again, so it keeps the texts that earlier calls have
        // set, and then hands the changed list back.
        auto panels = GetProp<TStatusPanels>(component, "Panels");
        panels[index].Text = text;
        SetProp(component, "Panels", panels);
    };
    return {static_cast<int>(GetProp<TStatusPanels>(component, "Panels").size()), setText};
}

} // namespace qx
