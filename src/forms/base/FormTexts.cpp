/*
 * Replaces designed texts with those of the language library, going down the tree of owned
 * components. For each component a TextRule names the steps to take, and ApplyStep turns a step
 * into a charset, a font change, one text or a list of texts. Failures do not stop the descent:
 * they gather in FFailures while the boolean results are combined on the way back up. The font
 * steps depend on the library's current charset.
 */
#include "forms/base/FormTexts.h"

#include "common/TDLLWrapper.h"
#include "types/TException.h"

namespace qx {
namespace {

constexpr int DEFAULT_FONT_SIZE = 9;

const std::map<int, int> FONT_CHARSETS = {
    {CHARSET_ENGLISH, ANSI_CHARSET}, {CHARSET_GB, GB2312_CHARSET}, {CHARSET_BIG5, CHINESEBIG5_CHARSET}};

// These names serve both as the published property and as the key in the texts; only MemoName is
// published under another name, which ApplyTextString handles.
const std::map<TextStep, std::string_view> SINGLE_TEXTS = {
    {TextStep::Caption, "Caption"},         {TextStep::Hint, "Hint"},
    {TextStep::HelpKeyword, "HelpKeyword"}, {TextStep::Text, "Text"},
    {TextStep::SimpleText, "SimpleText"},   {TextStep::VerticalText, "VerticalText"},
    {TextStep::MemoName, "MemoName"}};

const std::map<TextStep, std::string_view> LISTS = {{TextStep::Items, "Items"},
                                                    {TextStep::KeyItems, "KeyItems"},
                                                    {TextStep::ValueItems, "ValueItems"},
                                                    {TextStep::Lines, "Lines"}};

// Builds the key of one entry: "Columns" with index 1 gives "Columns.1", and "Panels" with index 0
// and ".Text" gives "Panels.0.Text".
QXString EntryName(std::string_view listName, int index, std::string_view suffix = {})
{
    return std::string(listName).append(".").append(IntToString(index)).append(suffix);
}

void SetEntries(const QXIniPlus& texts, const TComponent& component, std::string_view listName, std::string_view suffix,
                const NumberedTexts& entries)
{
    const QXProperty contents =
        TextCollection::GetPropertyStrings(TextCollection::GetComponentStrings(texts, component), listName);
    // Walks the component's entries rather than the texts, so a surplus text is ignored and an
    // entry without one keeps its design.
    for (int index = 0; index < entries.Count; ++index) {
        if (const auto content = contents.find(EntryName(listName, index, suffix)); content != contents.end()) {
            entries.Set(index, content->second);
        }
    }
}

} // namespace

bool FormTexts::ApplyComponentStrings(const QXIniPlus& texts, TComponent& component)
{
    bool complete = ApplyRule(texts, component);
    if (component.InheritsFrom("TQXRadioGroup")) {
        return complete; // its buttons show its items
    }
    // A frame is a text root of its own. Its own properties were just looked up in the owner's
    // texts, but its components are looked up in those collected for the frame's class.
    const bool isFrame = component.InheritsFrom("TFrame");
    const QXIniPlus frameTexts = isFrame ? CollectComponentStrings(component) : QXIniPlus();
    for (TComponent* owned : std::vector(component.Components())) {
        // The call stands before "&& complete", so the remaining components are still handled
        // after one has failed.
        complete = ApplyComponentStrings(isFrame ? frameTexts : texts, *owned) && complete;
    }
    return complete;
}

bool FormTexts::ApplyRule(const QXIniPlus& texts, TComponent& component)
{
    bool complete = true;
    if (const TextRule* rule = FindTextRule(component)) {
        for (const TextStep step : rule->Steps) {
            // After a failure, a rule with StopsAtFailure skips its remaining steps; other rules
            // run to the end and still report false. A component without a rule counts as
            // complete.
            if (complete || !rule->StopsAtFailure) {
                complete = ApplyStep(texts, component, step) && complete;
            }
        }
    }
    return complete;
}

bool FormTexts::ApplyStep(const QXIniPlus& texts, TComponent& component, TextStep step)
{
    switch (step) {
    case TextStep::Charset:
        // The reference cast throws std::bad_cast for a component that is no TControl, so a rule
        // may give the font steps only to controls.
        return SetFontCharset(dynamic_cast<TControl&>(component));
    case TextStep::FontSize:
        return SetDefaultFontSize(dynamic_cast<TControl&>(component));
    case TextStep::ParentFont:
        dynamic_cast<TControl&>(component).SetParentFont(true);
        return true;
    case TextStep::Columns:
        return ApplyColumnStrings(texts, component);
    case TextStep::Panels:
        return ApplyPanelStrings(texts, component);
    default:
        // A step without a case above must be in one of the two tables, or at() throws
        // std::out_of_range. Keep them in line with TextStep.
        return LISTS.contains(step)
                   ? ApplyListStrings(texts, component, LISTS.at(step), StringsOf(component, LISTS.at(step)))
                   : ApplyTextString(texts, component, SINGLE_TEXTS.at(step));
    }
}

bool FormTexts::SetFontCharset(TControl& control)
{
    const int charset = TDLLWrapper::GetCurrentCharset();
    if (!FONT_CHARSETS.contains(charset)) {
        throw TException("Unsupported charset:" + IntToString(charset));
    }
    TFont font = control.Font();
    font.Charset = FONT_CHARSETS.at(charset);
    control.SetFont(font);
    return true;
}

bool FormTexts::SetDefaultFontSize(TControl& control)
{
    // Unlike SetFontCharset, an unknown charset is passed over here and the size stays.
    if (FONT_CHARSETS.contains(TDLLWrapper::GetCurrentCharset())) {
        control.SetFontSize(DEFAULT_FONT_SIZE);
    }
    return true;
}

bool FormTexts::ApplyTextString(const QXIniPlus& texts, TComponent& component, std::string_view property)
{
    // The library knows a memo's CtrlName by another name.
    const std::string_view published = property == "MemoName" ? "CtrlName" : property;
    if (ReadText(component, published).empty()) {
        return true;
    }
    // Looks up the text under the original property name, while reading and writing use the
    // published one. A record with empty content counts as missing.
    const QXString content = GetComponentPropertyString(texts, component, property);
    if (content.empty()) {
        return Fail(component, property);
    }
    WriteText(component, published, content);
    return true;
}

bool FormTexts::ApplyListStrings(const QXIniPlus& texts, TComponent& component, std::string_view listName,
                                 TStrings& list)
{
    const QXProperty contents = GetPropertyStrings(GetComponentStrings(texts, component), listName);
    // Compares counts before writing: three entries need exactly three texts, "Items.0" to
    // "Items.2" for Items. The loop still checks each index, since three texts could be numbered
    // 0, 2 and 3; it then stops at 1 with entry 0 already replaced.
    if (std::ssize(contents) != list.Count()) {
        return Fail(component, listName);
    }
    for (int index = 0; index < list.Count(); ++index) {
        const auto content = contents.find(EntryName(listName, index));
        if (content == contents.end()) {
            return Fail(component, listName);
        }
        list.Put(index, content->second);
    }
    return true;
}

bool FormTexts::ApplyColumnStrings(const QXIniPlus& texts, TComponent& component)
{
    SetEntries(texts, component, "Columns", "", ColumnCaptionsOf(component));
    return true;
}

bool FormTexts::ApplyPanelStrings(const QXIniPlus& texts, TComponent& component)
{
    SetEntries(texts, component, "Panels", ".Text", PanelTextsOf(component));
    return true;
}

bool FormTexts::Fail(const TComponent& component, std::string_view property)
{
    // Messages add up over repeated calls, as nothing here clears them. The constant false lets a
    // caller return the failure directly.
    FFailures.emplace_back("Control " + component.Name() + " property " + std::string(property) + " set failed.");
    return false;
}

} // namespace qx
