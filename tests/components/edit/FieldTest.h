// A form to put fields on, with a button to leave them for, and the message boxes that they show.
#pragma once

#include "components/edit/TQXBitBtn.h"
#include "support/ScriptedBoxes.h"
#include "support/UserInput.h"

#include <gmock/gmock.h>

namespace qx {

class FieldTest : public testing::Test {
protected:
    template <typename Control>
    Control* Place(const QRect& bounds = {100, 50, 120, 0})
    {
        return Form->Add<Control>({}, Form.get(), bounds);
    }

    // Shows the form and gives the field the focus.
    void Enter(TWinControl* field)
    {
        user::Open(*Form);
        field->SetFocus();
    }

    void Leave() { user::Click(*Button); }

    template <typename Owned>
    static Owned* OwnedBy(const TComponent& owner)
    {
        for (TComponent* component : owner.Components()) {
            if (auto* owned = dynamic_cast<Owned*>(component)) {
                return owned;
            }
        }
        return nullptr;
    }

    ScriptedBoxes Boxes;
    std::unique_ptr<TForm> Form = CreateForm<TForm>(nullptr);
    TQXBitBtn* Button = Place<TQXBitBtn>({0, 0, 20, 20});
};

} // namespace qx
