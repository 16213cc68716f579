// The stand-in host's main window: the user's shortcuts over a start bar, whose start menu loads the plug-in. It keeps
// the list of the plug-in's windows and logs in again when asked to. Make it with CreateForm, on a started host.
#pragma once

#include "components/shell/TQXShortCutView.h"
#include "components/shell/TQXStartBar.h"
#include "standin/host/Host.h"

namespace qx::standin {

class MainWindow : public TForm {
public:
    // The plug-in's functions are numbered from 1, as their accelerators show.
    static constexpr int ENTRY_COUNT = 5;

    MainWindow(TComponent* owner, Host& host);

    // Frees the plug-in's windows, then unloads it.
    ~MainWindow() override;

    // Picks the function in the start menu and returns its window. Null when the user may not pick it, or none opens.
    TForm* OpenEntry(int number);

    // Closes the plug-in's windows, any of which may refuse.
    bool CloseQuery() override { return FStartBar->CloseAllWindow(); }

    void WndProc(TMessage& message) override;

protected:
    // Publishes the window as the host's main one, then loads the menu, the plug-in and the shortcuts.
    void Construct() override;

private:
    void LoadStartMenu();
    void AddOwnEntries();
    void RenewShortCuts();
    void ShowLogin();

    Host& FHost;
    CriticalSection FReloginLock;
    TQXStartMenu* FStartMenu;
    TQXShortCutView* FShortCuts;
    TQXStartBar* FStartBar;
    QPointer<TForm> FLastShown;
};

} // namespace qx::standin
