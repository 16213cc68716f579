// The typed edit. Its TextType presets its rules, filters what is typed and pasted, and checks the whole value when
// the field is left.
#pragma once

#include "components/edit/typed/TypedInput.h"

namespace qx {

class TCustomQXEdit : public TCustomEdit, public TypedInput {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH_IME
    QX_PUBLISH_TYPED_INPUT
    QX_PUBLISH(std::string, Text)
    QX_PUBLISH(qx::TAlignment, Alignment)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(qx::TFormBorderStyle, BorderStyle)
    QX_PUBLISH(bool, AutoSize)
    QX_PUBLISH(bool, MultiLine)
    QX_PUBLISH(bool, ReadOnly)
    QX_PUBLISH(int, TabOrder)

public:
    explicit TCustomQXEdit(TComponent* owner) : TCustomEdit(owner), TypedInput(static_cast<TCustomEdit&>(*this)) {}

    // An amount comes without its grouping.
    QXString GetText() const;
    QXString Text() const { return GetText(); }

    // Tidies a valid amount or integer. For a wrong value it takes the focus back and throws Exception.
    void Check();

protected:
    // For a button beside the field: a wrong value is cleared and explained in a box.
    void ClearInvalidText();

    void DoEnter() override;
    void DoExit() override;
    bool AcceptsChar(std::string_view character) override { return AcceptsTyped(character); }
    bool AcceptsPaste(std::string_view text) override { return CheckAllType(text, TextType()); }
    QXString NumberText() const override { return GetText(); }
};

} // namespace qx
