// What a form knows of its buttons.
#pragma once

namespace qx {

struct DialogButton {
    virtual ~DialogButton() = default;

    int ModalResult = 0;  // given to the form on a click, before OnClick
    bool Default = false; // Enter presses it
    bool Cancel = false;  // Escape presses it
};

} // namespace qx
