// The input rules of a typed control. Setting the control's TextType presets them, so change them after that.
#pragma once

#include "common/TextType.h"
#include "platform/ui/controls/TextControl.h"
#include "types/QXString.h"

namespace qx {

class TTextFormat {
public:
    explicit TTextFormat(TTextControl& owner) : FOwner(owner) {}

    // 0 is no limit. A change becomes the control's own limit too.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);

    void ApplyPreset(TTextType type);

    int MinLength = 0; // for the form's check; the control does not test it
    int IntLength = 0;
    int DecLength = 0;
    bool CanBeNegative = false;
    bool ContainsLetter = false;
    bool ContainsNumber = false;
    bool ContainsChinese = false;
    bool ContainsExtraChar = false;
    QXString ExtraChar;

private:
    TTextControl& FOwner;
    int FMaxLength = 0;
};

} // namespace qx
