// The bar along the bottom of a host's main window: the start button, the list of open windows and status panels.
// The host registers each window that opens with AddSubWindow, and each that closes with DelSubWindow.
#pragma once

#include "components/edit/LanguageType.h"
#include "components/shell/TQXStartMenu.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/Containers.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/model/Form.h"

namespace qx {

class TCustomQXStartBar : public TCustomPanel {
    Q_OBJECT

public:
    explicit TCustomQXStartBar(TComponent* owner);
    ~TCustomQXStartBar() override { DestroyComponents(); }

    // Not owned. Only a menu of the popup type gets a start button.
    TQXStartMenu* Menu() const { return FMenu; }
    void SetMenu(TQXStartMenu* menu);

    // Buttons and entries that exist already keep their texts.
    TLanguageType Language() const { return FLanguage; }
    void SetLanguage(TLanguageType language) { FLanguage = language; }

    const TStatusPanels& Panels() const { return FStatusBar->Panels(); }
    const TStatusPanels& GetPanels() const { return Panels(); }
    void SetPanels(TStatusPanels panels) { FStatusBar->SetPanels(std::move(panels)); }
    void SetPanelText(int index, const TText& text) { FStatusBar->SetPanelText(index, text); }

    // A second window of the same class and caption is closed instead, and the first is restored if minimised.
    void AddSubWindow(TForm* form);
    void DelSubWindow(const TForm* form);
    static void ShowSubWindow(TForm* form);

    // The registered window of the same class and caption, or null.
    TForm* IsWindowExist(const TForm* form) const;

    void MiniAllWindow() const;
    void OpenAllWindow() const;

    // Frees the windows that agree to close, without their close event. True when none is left.
    bool CloseAllWindow();

private:
    struct SubWindow {
        TForm* Form;
        TMenuItem* Item;
    };

    void SetupInternalCtrl();
    void SetCtrlPosition();
    void AddStartBtn();
    void AddWindowListBtn();
    void DelWindowListBtn();
    void AddWindowListMenu();
    void StartBtnOnClick() const;
    void WindowListBtnOnClick() const;

    // A list to walk while windows come and go.
    std::vector<QPointer<TForm>> SubWindows() const;

    QPointer<TQXStartMenu> FMenu;
    TLanguageType FLanguage = ltGB;
    TPanel* FLeftPanel = nullptr;
    TToolBar* FToolBar = nullptr;
    TStatusBar* FStatusBar = nullptr;
    TSpeedButton* FStartBtn = nullptr;
    TToolButton* FWindowListBtn = nullptr;
    TPopupMenu* FWindowListMenu = nullptr;
    std::vector<SubWindow> FSubWindows;
};

} // namespace qx
