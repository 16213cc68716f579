#include "forms/base/TextRules.h"

namespace qx {
namespace {

const std::vector<TextRule>& Rules()
{
    using enum TextStep;
    static const std::vector<TextRule> rules = {
        {"TForm", {Charset, Caption, Hint, HelpKeyword, FontSize}},
        {"TMainMenu", {}},
        {"TPopupMenu", {}},
        {"TMenuItem", {Caption, Hint}},
        {"TPanel", {Charset, Hint, FontSize, HelpKeyword, Caption, ParentFont}},
        {"TActionList", {}},
        {"TAction", {}},
        {"TTabControl", {Charset, Hint, HelpKeyword, FontSize}},
        {"TPageControl", {Charset, Hint, HelpKeyword, FontSize}},
        {"TStatusBar", {Charset, Hint, HelpKeyword, SimpleText, FontSize}},
        {"TToolBar", {Charset, Hint, HelpKeyword, Caption, ParentFont, FontSize}},
        {"TTabSheet", {Charset, Hint, HelpKeyword, Caption, ParentFont, FontSize}},
        {"TToolButton", {Caption, Hint}},
        {"TQXStringGrid", {Charset, Hint, HelpKeyword, Columns}},
        {"TQXStartMenu", {VerticalText}},
        {"TQXStartBar", {Charset, Hint, HelpKeyword, Panels}},
        {"TQXSplash", {Hint, HelpKeyword}},
        {"TQXSpeedButton", {Charset, Hint, HelpKeyword, Caption, ParentFont, FontSize}},
        {"TQXShortCutView", {Charset, Hint, HelpKeyword}},
        {"TQXTreeView", {Charset, Hint, HelpKeyword, FontSize}},
        {"TQXTitle", {Charset, Caption}},
        {"TQXPanelList", {Hint, HelpKeyword, Columns}},
        {"TQXMoneyEdit", {Hint, HelpKeyword, Caption, Text}},
        {"TQXMenu", {VerticalText}},
        {"TQXMemo", {Charset, Hint, HelpKeyword, FontSize, MemoName, Lines}},
        {"TQXTextView", {Charset, Hint, HelpKeyword, FontSize}},
        {"TQXListBox", {Charset, Hint, HelpKeyword, FontSize, Items}},
        {"TQXLabeledEdit", {Charset, Text, Hint, HelpKeyword, Caption}},
        {"TQXLabel", {Charset, Caption, ParentFont, Hint, HelpKeyword, FontSize}},
        {"TQXEdit", {Charset, Hint, HelpKeyword, FontSize, Text}},
        {"TQXButton", {ParentFont, Charset, FontSize, Caption, Hint, HelpKeyword}},
        {"TQXComboBox", {Charset, Hint, HelpKeyword, Text, Items, KeyItems, ValueItems}, true},
        {"TQXLabeledComboBox", {Charset, Hint, HelpKeyword, Text, Items, KeyItems, ValueItems, Caption}, true},
        {"TQXRichEdit", {Charset, Hint, HelpKeyword, Lines}},
        {"TQXListView", {Charset, Hint, HelpKeyword, Columns}},
        {"TQXListViewColDyn", {Charset, Hint, HelpKeyword, Columns}},
        {"TQXDetailList", {Charset, Hint, HelpKeyword, Columns}},
        {"TQXDateTimeEdit", {Charset, Hint, HelpKeyword, Caption}},
        {"TBoundLabel", {Charset, Hint, HelpKeyword, Caption}},
        {"TQXCheckBox", {Charset, Caption}},
        {"TQXRadioGroup", {Charset, Caption, Items}},
        {"TQXBitBtn", {Charset, Caption}},
        {"TQXCheckListBox", {Charset, Hint, Items}},
        {"TQXCheckComboBox", {Charset, Caption, Hint, HelpKeyword, FontSize}},
        {"TGroupBox", {Charset, Caption, Hint, HelpKeyword, FontSize}},
        {"TRadioButton", {Charset, Caption, Hint, HelpKeyword, FontSize}},
    };
    return rules;
}

} // namespace

const TextRule* FindTextRule(const TComponent& component)
{
    const std::vector<std::string> classes = component.ClassChain();
    const auto rule = std::ranges::find_first_of(Rules(), classes, {}, &TextRule::ClassName);
    return rule == Rules().end() ? nullptr : &*rule;
}

} // namespace qx
