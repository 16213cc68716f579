// Which texts and font settings each class of component takes, and in which order.
#pragma once

#include "platform/ui/model/Component.h"

namespace qx {

enum class TextStep {
    // The font.
    Charset,
    FontSize,
    ParentFont,
    // One text each.
    Caption,
    Hint,
    HelpKeyword,
    Text,
    SimpleText,
    VerticalText,
    MemoName,
    // Numbered texts.
    Items,
    KeyItems,
    ValueItems,
    Lines,
    Columns,
    Panels,
};

struct TextRule {
    std::string_view ClassName;
    std::vector<TextStep> Steps;
    bool StopsAtFailure = false;
};

// The first rule that names the component's class or one of its ancestors; null when there is none.
const TextRule* FindTextRule(const TComponent& component);

} // namespace qx
