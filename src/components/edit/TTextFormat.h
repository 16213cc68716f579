// The input rules of a typed control. Setting the control's TextType presets them, so change them after that.
#pragma once

#include "common/TextType.h"
#include "components/edit/typed/InputLimits.h"
#include "platform/ui/controls/TextControl.h"

namespace qx {

class TTextFormat : public InputLimits {
public:
    explicit TTextFormat(TTextControl& owner) : FOwner(owner) {}

    // 0 is no limit. A change becomes the control's own limit too.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);

    void ApplyPreset(TTextType type);

    int MinLength = 0; // for the form's check; the control does not test it

private:
    TTextControl& FOwner;
    int FMaxLength = 0;
};

} // namespace qx
