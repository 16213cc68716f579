// The side of the base form that writes localised texts into it and into all that it owns. A designed text for which
// the language library has none stays, and is noted as a failure; the operations then return false.
#pragma once

#include "forms/base/ComponentTexts.h"
#include "forms/base/TextCollection.h"
#include "forms/base/TextRules.h"
#include "platform/ui/model/Control.h"

namespace qx {

class FormTexts : public TextCollection {
public:
    // Throws TException for a character set that has no font charset.
    bool ApplyComponentStrings(const QXIniPlus& texts, TComponent& component);

    static bool SetFontCharset(TControl& control);
    static bool SetDefaultFontSize(TControl& control);

    // A text that is empty by design stays empty.
    bool ApplyTextString(const QXIniPlus& texts, TComponent& component, std::string_view property);

    // A list needs a text for each of its entries and no more.
    bool ApplyListStrings(const QXIniPlus& texts, TComponent& component, std::string_view listName, TStrings& list);

    // These take whichever texts there are, and never fail.
    static bool ApplyColumnStrings(const QXIniPlus& texts, TComponent& component);
    static bool ApplyPanelStrings(const QXIniPlus& texts, TComponent& component);

    const QXStringVector& StringFailures() const { return FFailures; }

private:
    bool ApplyRule(const QXIniPlus& texts, TComponent& component);
    bool ApplyStep(const QXIniPlus& texts, TComponent& component, TextStep step);
    bool Fail(const TComponent& component, std::string_view property);

    QXStringVector FFailures;
};

} // namespace qx
