// The one application object, which host and plug-ins share. It owns the modeless forms and frees those that are
// left when the QApplication ends.
#pragma once

#include "platform/ui/desktop/WindowMessages.h"
#include "platform/ui/model/Component.h"

namespace qx {

class TApplication : public TNonVisualComponent {
    Q_OBJECT

public:
    // The host's main window, which the other windows belong to.
    WindowHandle Handle() const { return FHandle; }
    void SetHandle(WindowHandle mainWindow) { FHandle = mainWindow; }
    QWidget* MainForm() const;

    // Frees every form now.
    void DestroyForms();

private:
    friend TApplication& Application();
    TApplication() : TNonVisualComponent(nullptr) {}

    WindowHandle FHandle = nullptr;
};

TApplication& Application();

} // namespace qx
