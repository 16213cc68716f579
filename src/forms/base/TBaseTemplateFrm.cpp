/*
 * Ties texts, appearance and host notices to the life of a form. The constructor wires the events,
 * FormCreate writes the texts, and Construct then lays the user's appearance over them. Modeless
 * forms report showing and closing to the host's main window; modal ones stay silent and remain
 * with their caller.
 */
#include "forms/base/TBaseTemplateFrm.h"

#include "common/Messages.h"
#include "host/HostServices.h"
#include "host/files/FileAccess.h"
#include "platform/ui/graphics/Glyphs.h"
#include "types/TException.h"

namespace qx {

TBaseTemplateFrm::TBaseTemplateFrm(TComponent* owner) : TForm(owner)
{
    SetName("BaseTemplateFrm");
    SetCaption("BaseTemplateFrm");
    SetBounds(363, 265, 346, 221);
    SetFont({.Height = -15});
    SetIcon(DrawGlyph(GlyphKind::Document, 32));
    SetShowHint(true);
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize | biHelp;
    Position = poScreenCenter;
    KeyPreview = true;

    // The lambdas call virtual methods, so a derived form's override runs without being wired
    // again.
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    OnKeyDown = [this](int& key, TShiftState shift) { FormKeyDown(key, shift); };
}

void TBaseTemplateFrm::Construct()
{
    TForm::Construct();
    PixelsPerInch = GetSysPropertyInt(property::PIXELS_PER_INCH);
    // The pattern must be loaded before the settings that read it. Both follow the texts, whose
    // steps can reset font sizes to the default; the user's size would otherwise be lost.
    LoadPattern();
    ApplyUserSettings(this);
    if (const QXString path = GetSysProperty(property::IMAGE_DIRECTORY) + "logoico.ico"; IsFileExist(path)) {
        TIcon icon;
        icon.LoadFromFile(path);
        SetIcon(icon);
    }
}

void TBaseTemplateFrm::SetComponetsStrings()
{
    // A missing text is only logged; the form still opens.
    if (!ApplyComponentStrings(CollectComponentStrings(*this), *this)) {
        WriteErrorLog(GetSysProperty(property::APP_NAME) + "::" + ClassName() +
                      "::FormCreate::SetComponetsStrings() failed with message:" + LINE_BREAK +
                      StringFailures().Join(LINE_BREAK, true) + LINE_BREAK +
                      "Please use StrHarvest to collect the string resources!");
    }
}

void TBaseTemplateFrm::FormShow()
{
    try {
        NotifyHost(WM_FORMSHOWN);
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
        Close();
    }
}

void TBaseTemplateFrm::FormClose(TCloseAction& action)
{
    if (!IsModal()) {
        // SendMessage returns after the host has handled the notice, so the form still exists
        // while the host uses the pointer.
        NotifyHost(WM_FORMCLOSED);
        action = caFree;
    }
}

void TBaseTemplateFrm::NotifyHost(int message)
{
    if (!IsModal()) {
        // The form has several bases, so the pointer is converted to TForm* before it becomes an
        // integer; the receiver has to cast back to that same type.
        SendMessage(GetSysPropertyPtr(property::MAIN_FORM), message,
                    reinterpret_cast<std::intptr_t>(static_cast<TForm*>(this)));
    }
}

void TBaseTemplateFrm::FormKeyDown(int& key, TShiftState shift)
{
    const bool isEnter = key == VK_RETURN;
    if (ActiveControl() == nullptr || !(isEnter || key == VK_UP || key == VK_DOWN)) {
        return;
    }
    // A pattern value "n" keeps the key for the control, but holding Shift overrides that and
    // moves the focus.
    const bool leftToControl =
        PatternOf(*ActiveControl()).ValueView(isEnter ? "supportenter" : "supportupdown") == "n" &&
        (shift & ssShift) == 0;
    if (!leftToControl &&
        GetSysPropertyBool(isEnter ? property::ENTER_SIMULATES_TAB : property::UP_DOWN_SIMULATE_TAB)) {
        // Setting the key to 0 keeps it from the control. The exchange returns the old key: VK_UP
        // gives false and goes back, Enter and VK_DOWN go forward.
        SelectNext(ActiveControl(), std::exchange(key, 0) != VK_UP, true);
    }
}

int TBaseTemplateFrm::ShowModal()
{
    BorderIcons &= ~biMinimize;
    return TForm::ShowModal();
}

void TBaseTemplateFrm::WndProc(TMessage& message)
{
    TForm::WndProc(message);
    // A hidden modal form would block the host with no way back to it.
    if (message.Msg == WM_SYSCOMMAND && message.WParam == SC_MINIMIZE && !IsModal()) {
        Hide();
    }
}

} // namespace qx
