// Where each kind of component keeps the texts that the language library replaces.
#pragma once

#include "platform/ui/model/Component.h"
#include "platform/ui/model/Strings.h"

namespace qx {

// A published text, or else the control's own Caption, Hint or HelpKeyword.
std::string ReadText(const TComponent& component, std::string_view property);
void WriteText(TComponent& component, std::string_view property, const std::string& text);

// "Items", "KeyItems", "ValueItems" or "Lines".
TStrings& StringsOf(TComponent& component, std::string_view list);

// The captions of a list's or a grid's columns, or the texts of a start bar's panels.
struct NumberedTexts {
    int Count = 0;
    std::function<void(int index, const TText& text)> Set;
};

NumberedTexts ColumnCaptionsOf(TComponent& component);
NumberedTexts PanelTextsOf(TComponent& component);

} // namespace qx
