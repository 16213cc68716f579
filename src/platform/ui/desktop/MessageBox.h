// The modal message box, over the active window. Any thread may call it; it blocks its caller.
#pragma once

#include "platform/system/Seam.h"

#include <QString>

#include <string_view>

namespace qx {

// A box's type is one set of buttons and at most one icon.
constexpr int MB_OK = 0;
constexpr int MB_OKCANCEL = 1;
constexpr int MB_ICONERROR = 16;
constexpr int MB_ICONINFORMATION = 64;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Called on the UI thread.
    virtual int Show(const QString& text, const QString& caption, int type) = 0;
};

Seam<MessageBoxes>& MessageBoxSeam();

// Returns the button that was pressed.
int MessageBox(std::string_view text, std::string_view caption, int type);

// A box with the text alone, under the application's name.
void ShowMessage(std::string_view text);

} // namespace qx
