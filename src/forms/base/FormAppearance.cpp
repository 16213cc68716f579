/*
 * Carries the user's settings and the appearance pattern into a tree of controls. LoadPattern has
 * to fill FPattern first: until then PatternOf yields empty records and the colour step changes
 * nothing. Each step hands a small rule to Walk or WalkPublishing, and the walk picks the controls
 * that get it. Fonts and colours consult the pattern by class; the other four steps read system
 * properties alone.
 */
#include "forms/base/FormAppearance.h"

#include "components/edit/LanguageType.h"
#include "host/HostServices.h"
#include "host/Services.h"
#include "host/params/TSysProperty.h"
#include "platform/system/StrToInt.h"
#include "platform/ui/controls/Buttons.h"

namespace qx {
namespace {

void Walk(TWinControl* control, const std::function<void(TWinControl&)>& rule)
{
    // Null also ends the descent at a child without a window, since the cast below yields null for
    // it.
    if (control == nullptr) {
        return;
    }
    // Loops over a copy, so a rule that changes the parent's list of controls does not invalidate
    // the iteration.
    for (TControl* child : std::vector(control->Controls())) {
        Walk(qobject_cast<TWinControl*>(child), rule);
    }
    rule(*control);
}

void WalkPublishing(TWinControl* root, std::string_view name, const std::function<void(TWinControl&)>& rule)
{
    Walk(root, [&](TWinControl& control) {
        if (IsPublishedProp(control, name)) {
            rule(control);
        }
    });
}

// The size setting gives a base that the pattern may override: setting "1" with a font.size of 12
// ends at 12 points, not 10. A setting other than the codes tested here keeps the control's own
// size. The charset is passed through untouched.
TFont UserFont(TFont font, const QXProperty& pattern)
{
    const QXString size = GetSysProperty(property::FONT_SIZE);
    if (size.empty() || size == "0") {
        font.SetSize(9);
    } else if (size == "1") {
        font.SetSize(10);
    } else if (size == "2") {
        font.Height = -15;
    }
    if (const QXString points = pattern.GetValue("font.size"); !points.empty()) {
        font.SetSize(StrToInt(points));
    }
    if (const QXString color = pattern.GetValue("font.color"); !color.empty()) {
        font.Color = StrToInt(color);
    }
    if (const QXString name = pattern.GetValue("font.name"); !name.empty()) {
        font.Name = ToQString(name, CODE_PAGE_GBK); // as the parameter files are
    }
    return font;
}

void ApplyColors(TWinControl& control, const QXProperty& pattern)
{
    // The value is parsed only once the class is known to publish the key, so text that is no
    // integer under an unpublished key does not throw.
    for (const auto& [key, value] : pattern) {
        if (key.find("color") != QXString::npos && IsPublishedProp(control, key)) {
            SetOrdProp(control, key, StrToInt(value));
        }
    }
    // State colours come after the plain ones and replace Color. Enabled is tested last, so a
    // control both read-only and disabled ends with enabled.color if the pattern has both keys.
    // The state is read once, at this moment.
    const auto colorWhile = [&](std::string_view flag, bool state, std::string_view key) {
        if (IsPublishedProp(control, "Color") && IsPublishedProp(control, flag) &&
            GetProp<bool>(control, flag) == state && pattern.HasKey(key)) {
            SetOrdProp(control, "Color", StrToInt(pattern.ValueView(key)));
        }
    };
    colorWhile("ReadOnly", true, "readonly.color");
    colorWhile("Enabled", false, "enabled.color");
}

} // namespace

void FormAppearance::LoadPattern()
{
    SysProperty().GetPattern(FPattern, GetSysProperty(property::PATTERN));
}

QXProperty FormAppearance::PatternOf(const TControl& control) const
{
    const int index = FPattern.Find("control", control.ClassName());
    return index < 0 ? QXProperty() : FPattern[index];
}

void FormAppearance::ApplyUserSettings(TWinControl* control) const
{
    SetFontSettings(control);
    SetColorSettings(control);
    SetImeSettings(control);
    SetLabelAlignment(control);
    SetFlatButtons(control);
    SetLanguageSettings(control);
}

void FormAppearance::SetFontSettings(TWinControl* control) const
{
    WalkPublishing(control, "Font",
                   [this](TWinControl& each) { each.SetFont(UserFont(each.Font(), PatternOf(each))); });
}

void FormAppearance::SetColorSettings(TWinControl* control) const
{
    Walk(control, [this](TWinControl& each) { ApplyColors(each, PatternOf(each)); });
}

void FormAppearance::SetImeSettings(TWinControl* control)
{
    WalkPublishing(control, "ImeMode", [](TWinControl& each) {
        if (!IsPublishedProp(each, "ImeName")) {
            return;
        }
        // The designed mode decides: imOpen keeps its mode and gets the user's input method, while
        // each other mode is overwritten with imClose.
        if (each.ImeMode() == imOpen) {
            each.SetImeName(GetSysProperty(property::IME_NAME));
        } else {
            each.SetImeMode(imClose);
        }
    });
}

void FormAppearance::SetLabelAlignment(TWinControl* control)
{
    const int alignment = GetSysPropertyInt(property::LABEL_ALIGNMENT);
    // A setting outside this range leaves the designed alignment.
    if (alignment >= taLeftJustify && alignment <= taCenter) {
        WalkPublishing(control, "LabelAlignment",
                       [alignment](TWinControl& each) { SetOrdProp(each, "LabelAlignment", alignment); });
    }
}

void FormAppearance::SetFlatButtons(TWinControl* control)
{
    // The walk hands over windowed controls only, so speed buttons are reached through the parent
    // that holds them.
    Walk(control, [flat = GetSysPropertyBool(property::FLAT_BUTTONS)](TWinControl& parent) {
        for (TControl* child : parent.Controls()) {
            if (auto* button = qobject_cast<TSpeedButton*>(child)) {
                button->SetFlat(flat);
            }
        }
    });
}

void FormAppearance::SetLanguageSettings(TWinControl* control)
{
    static const std::map<std::string, TLanguageType> languages = {
        {"Simplified Chinese", ltGB}, {"Traditional Chinese", ltBIG5}, {"English", ltAnsi}};
    // A language name missing from the table leaves the controls as they are.
    if (const auto language = languages.find(GetSysProperty(property::LANGUAGE)); language != languages.end()) {
        WalkPublishing(control, "Language", [&](TWinControl& each) { SetOrdProp(each, "Language", language->second); });
    }
}

} // namespace qx
