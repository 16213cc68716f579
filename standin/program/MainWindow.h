// The stand-in host's main window: a plain menu of the plug-in's entries.
#pragma once

#include "platform/ui/desktop/WindowMessages.h"
#include "standin/host/Plugin.h"

#include <QMainWindow>

namespace qx::standin {

class MainWindow : public QMainWindow, public MessageReceiver {
public:
    // Publishes itself as the host's main window.
    explicit MainWindow(Host& host);

    void AddMenuOf(const Plugin& plugin);

    void WndProc(TMessage& message) override;

private:
    Host& FHost;
};

} // namespace qx::standin
