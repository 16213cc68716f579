#include "components/shell/TCustomQXStartBar.h"

#include "components/edit/Msgpool.h"
#include "platform/ui/model/Screen.h"

namespace qx {
namespace {

constexpr int BAR_HEIGHT = 29;
constexpr int LEFT_PANEL_WIDTH = 64;
constexpr int TOOL_BAR_WIDTH = 80;
constexpr int START_BUTTON_WIDTH = 60;

// The button may be the one whose menu or click is being handled, so it is freed later.
template <typename Button>
void Discard(Button*& button)
{
    if (button != nullptr) {
        button->SetVisible(false);
        button->SetName("");
        std::exchange(button, nullptr)->Release();
    }
}

QPoint ScreenCornerOf(const TControl& control)
{
    return control.mapToGlobal(QPoint());
}

} // namespace

TCustomQXStartBar::TCustomQXStartBar(TComponent* owner) : TCustomPanel(owner)
{
    TControl::SetBounds(0, 0, ScreenSize().width(), BAR_HEIGHT);
    SetAlign(alBottom);
    SetupInternalCtrl();
    SetCtrlPosition();
}

void TCustomQXStartBar::SetupInternalCtrl()
{
    const auto addPanel = [this](std::string_view name, TAlign align) {
        auto* panel = Add<TPanel>(name, this, {});
        panel->SetBevelOuter(bvNone);
        panel->SetAlign(align);
        return panel;
    };
    FLeftPanel = addPanel("LeftPanel", alLeft);
    TPanel* clientPanel = addPanel("ClientPanel", alClient);

    FToolBar = Add<TToolBar>("ToolBar", clientPanel, {});
    FToolBar->SetAlign(alLeft);
    FStatusBar = Add<TStatusBar>("StatusBar", clientPanel, {});
    FStatusBar->SetAlign(alClient);
}

void TCustomQXStartBar::SetCtrlPosition()
{
    if (FStartBtn != nullptr) {
        FStartBtn->SetBounds(LEFT_PANEL_WIDTH - START_BUTTON_WIDTH, 2, START_BUTTON_WIDTH, Height() - 4);
    }
    FLeftPanel->SetWidth(FStartBtn != nullptr ? LEFT_PANEL_WIDTH : 0);
    FToolBar->SetWidth(TOOL_BAR_WIDTH);
}

void TCustomQXStartBar::SetMenu(TQXStartMenu* menu)
{
    FMenu = menu;
    if (menu != nullptr && menu->MenuType() == mtPopupMenu) {
        menu->GetPopupMenu();
        AddStartBtn();
    } else {
        if (menu != nullptr) {
            menu->GetMainMenu();
        }
        Discard(FStartBtn);
    }
    SetCtrlPosition();
}

void TCustomQXStartBar::AddStartBtn()
{
    if (FStartBtn == nullptr) {
        FStartBtn = Add<TSpeedButton>("StartBtn", FLeftPanel, {}, PooledText("VZCOM24", FLanguage));
        FStartBtn->SetFlat(true);
        FStartBtn->OnClick = [this] { StartBtnOnClick(); };
    }
}

void TCustomQXStartBar::AddWindowListBtn()
{
    if (FWindowListBtn == nullptr) {
        FWindowListBtn = Add<TToolButton>("WindowListBtn", FToolBar, {}, PooledText("VZCOM25", FLanguage));
        FWindowListBtn->SetAlign(alClient);
        FWindowListBtn->SetDown(true);
        FWindowListBtn->SetStyle(tbsDropDown);
        FWindowListBtn->OnClick = [this] { WindowListBtnOnClick(); };
    }
}

void TCustomQXStartBar::DelWindowListBtn()
{
    Discard(FWindowListBtn);
}

void TCustomQXStartBar::AddWindowListMenu()
{
    if (FWindowListMenu != nullptr) {
        return;
    }
    FWindowListMenu = Add<TPopupMenu>("WindowListMenu");
    const auto addCommand = [this](std::string_view code, TNotifyEvent command) {
        FWindowListMenu->Items()->Add(new TMenuItem(this, PooledText(code, FLanguage), std::move(command)));
    };
    addCommand("VZCOM26", [this] { MiniAllWindow(); });
    addCommand("VZCOM27", [this] { CloseAllWindow(); });
    addCommand("VZCOM28", [this] { OpenAllWindow(); });
}

void TCustomQXStartBar::StartBtnOnClick() const
{
    if (FMenu) {
        const QPoint corner = ScreenCornerOf(*FStartBtn);
        FMenu->Popup(corner.x(), corner.y());
    }
}

void TCustomQXStartBar::WindowListBtnOnClick() const
{
    const QPoint corner = ScreenCornerOf(*FWindowListBtn);
    FWindowListMenu->Popup(corner.x(), corner.y());
}

void TCustomQXStartBar::AddSubWindow(TForm* form)
{
    AddWindowListBtn();
    AddWindowListMenu();
    if (const QPointer<TForm> existing = IsWindowExist(form)) {
        if (existing != form) {
            SendMessage(form->Handle(), WM_CLOSE);
        }
        // Minimising also hides, and a window manager may forget the state of a hidden window.
        if (existing && (existing->Minimized() || !existing->Visible())) {
            ShowSubWindow(existing);
        }
        return;
    }
    auto* item = new TMenuItem(this, form->ControlText(), [form] { ShowSubWindow(form); });
    FWindowListMenu->Items()->Add(item);
    FSubWindows.push_back({form, item});
    connect(form, &QObject::destroyed, item, [this, form] { DelSubWindow(form); });
}

void TCustomQXStartBar::DelSubWindow(const TForm* form)
{
    if (const auto found = std::ranges::find(FSubWindows, form, &SubWindow::Form); found != FSubWindows.end()) {
        delete found->Item;
        FSubWindows.erase(found);
    }
    if (FSubWindows.empty()) {
        DelWindowListBtn();
    }
}

TForm* TCustomQXStartBar::IsWindowExist(const TForm* form) const
{
    const auto found = std::ranges::find_if(FSubWindows, [form](const SubWindow& window) {
        return window.Form->ClassName() == form->ClassName() && window.Form->Caption() == form->Caption();
    });
    return found == FSubWindows.end() ? nullptr : found->Form;
}

void TCustomQXStartBar::ShowSubWindow(TForm* form)
{
    if (form != nullptr) {
        SendMessage(form->Handle(), WM_SYSCOMMAND, SC_RESTORE);
        form->Show();
    }
}

std::vector<QPointer<TForm>> TCustomQXStartBar::SubWindows() const
{
    std::vector<QPointer<TForm>> forms;
    std::ranges::transform(FSubWindows, std::back_inserter(forms), &SubWindow::Form);
    return forms;
}

void TCustomQXStartBar::MiniAllWindow() const
{
    for (const QPointer<TForm>& form : SubWindows()) {
        if (form) {
            SendMessage(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE);
            form->Hide();
        }
    }
}

void TCustomQXStartBar::OpenAllWindow() const
{
    std::ranges::for_each(SubWindows(), ShowSubWindow);
}

bool TCustomQXStartBar::CloseAllWindow()
{
    std::vector<QPointer<TForm>> closing = SubWindows();
    std::erase_if(closing, [](const QPointer<TForm>& form) { return !form || !form->CloseQuery(); });
    for (const QPointer<TForm>& form : closing) {
        if (form) {
            form->Hide();
            form->ReleaseWhenDone(); // it may be in the middle of work that serves events
            DelSubWindow(form);
        }
    }
    return FSubWindows.empty();
}

} // namespace qx
