/*
 * Checks what controls hold and stops at the first fault by throwing. CheckTree walks a control
 * and its children, parent first, and hands each one in use to CheckEmpty or CheckFormat; these
 * read the text through CheckedText and report through Refuse, which does not return. The checks
 * of a single control need one that is not null, while the walks skip null.
 */
#include "forms/base/ControlChecks.h"

#include "common/ValueChecks.h"
#include "components/edit/TTextFormat.h"
#include "components/edit/typed/CheckTextByType.h"
#include "platform/ui/model/Screen.h"
#include "types/MessageParameters.h"
#include "types/TException.h"

namespace qx {
namespace {

constexpr char EMPTY_FIELD[] = "BLBTP01";
constexpr char WRONG_KIND[] = "BLBTP02";
constexpr char TOO_SHORT[] = "BLBTP03";
constexpr char NEGATIVE[] = "BLBTP04";
constexpr char TOO_LONG[] = "BLBTP05";

bool IsPublishedFalse(const TWinControl& control, std::string_view flag)
{
    // A control that does not publish the flag does not count as false, so it stays in use and may
    // be empty.
    return IsPublishedProp(control, flag) && !GetProp<bool>(control, flag);
}

bool IsInUse(const TWinControl& control)
{
    return !IsPublishedFalse(control, "Visible") && !IsPublishedFalse(control, "Enabled");
}

// Nothing for a control that takes no part in the checks.
std::optional<QXString> CheckedText(const TWinControl& control)
{
    if (!IsInUse(control) || !IsPublishedProp(control, "Text")) {
        return std::nullopt;
    }
    return TrimmedInput(GetProp<std::string>(control, "Text"));
}

[[noreturn]] void Refuse(TWinControl& control, std::string_view code, std::optional<int> number = {})
{
    // The focus must move before the throw. A caption "Name:" becomes the parameter "Name".
    control.SetFocus();
    const std::string caption = IsPublishedProp(control, "Caption") ? GetProp<std::string>(control, "Caption") : "";
    QXStringVector parameters{StrTrimRight(caption, ':')};
    if (number) {
        parameters.push_back(IntToString(*number));
    }
    throw TException(WithParameters(code, parameters));
}

bool CheckTree(TWinControl* control, const std::function<void(TWinControl*)>& check)
{
    if (control != nullptr && IsInUse(*control)) {
        check(control);
        // The copy keeps the loop valid if a check changes the list of children. A child without a
        // window casts to null, which the next call skips.
        for (TControl* child : std::vector(control->Controls())) {
            CheckTree(qobject_cast<TWinControl*>(child), check);
        }
    }
    return true;
}

} // namespace

bool CheckEmpty(TWinControl* control)
{
    // A control outside the checks gives no text at all, which does not equal "", so it passes.
    if (IsPublishedFalse(*control, "CanBeEmpty") && CheckedText(*control) == "") {
        SetProp(*control, "Text", std::string());
        Refuse(*control, EMPTY_FIELD);
    }
    return true;
}

bool CheckFormat(TWinControl* control, SignRule signRule)
{
    const QXString text = CheckedText(*control).value_or("");
    if (text.empty() || !IsPublishedProp(*control, "TextFormat") || !IsPublishedProp(*control, "TextType")) {
        return true;
    }
    const int type = GetOrdProp(*control, "TextType");
    const TTextFormat& format = *GetProp<TTextFormat*>(*control, "TextFormat");
    const auto length = static_cast<int>(text.size());
    // Lengths count bytes after trimming. With a MinLength of 6, "1234" is refused with the number
    // 2.
    if (length < format.MinLength) {
        Refuse(*control, TOO_SHORT, format.MinLength - length);
    }
    // A MaxLength of 0 sets no limit.
    if ((type == ttAny || format.ContainsChinese) && format.MaxLength() > 0 && length > format.MaxLength()) {
        Refuse(*control, TOO_LONG, length - format.MaxLength());
    }
    if (signRule == SignRule::Check && IsNumberType(type) && !format.CanBeNegative && text.starts_with('-')) {
        Refuse(*control, NEGATIVE);
    }
    // Comes last, so that the faults above get their own messages. A result that is not empty
    // means a refusal.
    if (!CheckValueByType(text, type).empty()) {
        Refuse(*control, WRONG_KIND);
    }
    return true;
}

bool CheckEmptyAll(TWinControl* control)
{
    return CheckTree(control, CheckEmpty);
}

bool CheckFormatAll(TWinControl* control, SignRule signRule)
{
    return CheckTree(control, [signRule](TWinControl* each) { CheckFormat(each, signRule); });
}

bool CheckControls(TWinControl* control, bool alsoActive, SignRule signRule)
{
    // The focused control passes both checks before the rest, so its wrong format is reported
    // ahead of an empty field elsewhere. Inside the given control it is checked twice.
    for (TWinControl* root : {control != nullptr && alsoActive ? ScreenActiveControl() : nullptr, control}) {
        CheckEmptyAll(root);
        CheckFormatAll(root, signRule);
    }
    return true;
}

} // namespace qx
