// A text of several lines, with the typed edit's filters. It checks nothing when it is left.
#pragma once

#include "components/edit/typed/TypedInput.h"

namespace qx {

class TQXMemo : public TCustomMemo, public TypedInput {
    Q_OBJECT
    QX_PUBLISH_TYPED_INPUT
    QX_PUBLISH(qx::TAlign, Align)
    QX_PUBLISH(qx::TFormBorderStyle, BorderStyle)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, ImeName)
    QX_PUBLISH(int, MaxLength)
    QX_PUBLISH(bool, ReadOnly)
    QX_PUBLISH(bool, WordWrap)
    QX_PUBLISH(int, TabOrder)

public:
    explicit TQXMemo(TComponent* owner) : TCustomMemo(owner), TypedInput(static_cast<TCustomEdit&>(*this))
    {
        TControl::SetBounds(0, 0, Width(), 50);
        SetLanguage(ltAnsi);
        SetCheckWhenExit(false);
    }

protected:
    bool AcceptsChar(std::string_view character) override { return AcceptsTyped(character); }
    bool AcceptsPaste(std::string_view text) override { return CheckAllType(text, TextType()); }
};

} // namespace qx
