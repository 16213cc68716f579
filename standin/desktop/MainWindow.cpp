/*
 * Builds the desktop around a started host and passes messages between the plug-in's forms and the
 * start bar. Construct fills one start menu, on which the start bar and the shortcut view both
 * work, and the later steps look entries up in it by name. Forms announce themselves by window
 * messages; WndProc turns these into the start bar's list and the last shown form, which is what
 * OpenEntry returns.
 */
#include "standin/desktop/MainWindow.h"

#include "common/Translation.h"
#include "components/edit/Msgpool.h"
#include "components/shell/ShortCutRecord.h"
#include "forms/base/TBaseTemplateFrm.h"
#include "host/HostServices.h"
#include "host/Services.h"
#include "host/comm/CReLoginHelper.h"
#include "host/params/TSysProperty.h"
#include "platform/ui/graphics/Glyphs.h"
#include "platform/ui/model/Application.h"

#include <QPainter>

namespace qx::standin {
namespace {

// In the menu file, function N has this key with N appended, and authority position N - 1.
constexpr char ENTRY_KEY_PREFIX[] = "SC00001";
// Has as many characters as ENTRY_COUNT; a sixth function would need a sixth one, at position 5.
constexpr char AUTHORITY[] = "11111";

constexpr char TITLE_TEXT[] = "STHST01";
constexpr char EXIT_TEXT[] = "STHST02";
constexpr char USER_TEXT[] = "STHST03";
constexpr char DATE_TEXT[] = "STHST04";

constexpr QSize WINDOW_SIZE(760, 480);
constexpr int SHORTCUT_MARGIN = 12;
constexpr int BAND_WIDTH = 24;
constexpr int PANEL_WIDTH = 180;

// A charset that is neither GB nor BIG5 becomes ltAnsi.
TLanguageType ComponentLanguage()
{
    const int charset = TDLLWrapper::GetCurrentCharset();
    return charset == CHARSET_GB ? ltGB : charset == CHARSET_BIG5 ? ltBIG5 : ltAnsi;
}

// The colour changes only from top to bottom, so a single column of pixels, 480 high like the
// client area, holds the whole gradient.
TPicture Wallpaper()
{
    QImage image(1, WINDOW_SIZE.height(), QImage::Format_RGB32);
    QLinearGradient shades(0, 0, 0, image.height());
    shades.setStops({{0, QColor(0xF4F8FC)}, {1, QColor(0xB9D0E8)}});
    // The painter is a temporary, so painting has ended before the image is returned.
    QPainter(&image).fillRect(image.rect(), shades);
    return image;
}

// The platform layer is shared, so a plug-in's form is one of ours.
TForm* FormOf(const TMessage& message)
{
    return reinterpret_cast<TForm*>(message.WParam); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

// Only creates and connects the components. The menu, the libraries and the shortcuts wait for
// Construct.
MainWindow::MainWindow(TComponent* owner, Host& host)
    : TForm(owner), FHost(host), FStartMenu(Add<TQXStartMenu>("StartMenu")),
      FShortCuts(Add<TQXShortCutView>("ShortCuts", this, {})), FStartBar(Add<TQXStartBar>("StartBar", this, {}))
{
    SetCaption(GetCodeText(TITLE_TEXT));
    Position = poScreenCenter;
    SetClientSize(WINDOW_SIZE.width(), WINDOW_SIZE.height());

    FStartMenu->SetMenuType(mtPopupMenu);
    FStartMenu->SetLargeImages(Add<TImageList>("LargeImages"));
    FStartMenu->SetSmallImages(Add<TImageList>("SmallImages"));
    FStartMenu->SetVerticalBarDrawn(true);
    FStartMenu->SetVerticalBarWidth(BAND_WIDTH);
    FStartMenu->SetVerticalText(u" Quorant");
    FStartMenu->LogPluginLoad = true;

    FStartBar->SetLanguage(ComponentLanguage());
    FStartBar->SetMenu(FStartMenu);

    FShortCuts->SetAlign(alClient);
    FShortCuts->SetLanguageType(ComponentLanguage());
    FShortCuts->SetMenu(FStartMenu);
    FShortCuts->SetPicture(Wallpaper());
    FShortCuts->SetTopMargin(SHORTCUT_MARGIN);
}

MainWindow::~MainWindow()
{
    // The code of a plug-in's form lies in its library, so the forms have to go while that is
    // still loaded.
    Application().DestroyForms();
    FStartMenu->FreeDll();
}

void MainWindow::Construct()
{
    TForm::Construct();
    // Set before LoadStartMenu, so that the main window can already be found when library code
    // first runs.
    SetSysPropertyPtr(property::MAIN_FORM, Handle());
    Application().SetHandle(Handle());
    TIcon icon;
    icon.LoadFromFile(GetSysProperty(property::IMAGE_DIRECTORY) + "logoico.ico");
    SetIcon(icon);
    // Shows properties that the host's login has set, which is why the host must have been
    // started.
    ShowLogin();
    LoadStartMenu();
    // Has to precede RenewShortCuts, which would otherwise not find these two entries in the start
    // menu.
    AddOwnEntries();
    RenewShortCuts();
    FShortCuts->ShowShortCuts();
}

void MainWindow::LoadStartMenu()
{
    QXIniPlus menuFile;
    SysProperty().GetMenu(menuFile);
    FStartMenu->SetMenuIni(menuFile);
    FStartMenu->LoadMenu();
    FStartMenu->ShowMenu(AUTHORITY);
    // The lock is a member, so it still exists when the destructor's body calls FreeDll.
    FStartMenu->LoadDll(FHost.ServiceLibrary(), &FReloginLock);
}

// They are the shortcut view's context menu, and the start menu takes them over.
void MainWindow::AddOwnEntries()
{
    auto* menu = Add<TPopupMenu>("HostMenu");
    menu->Items()->SubMenuImages = FStartMenu->SmallImages();
    const auto add = [&](std::string_view name, const TText& caption, GlyphKind glyph, TNotifyEvent onClick) {
        TMenuItem* item = menu->Items()->Add(new TMenuItem(this, caption, std::move(onClick)));
        // Lookups go by this name, which stays the same in every language while the caption does
        // not.
        item->SetName(name);
        // The item has one ImageIndex for both lists and keeps the one from the large list, the
        // last in the loop. The lists must therefore grow in step: with 7 images in each, the new
        // one is number 7 in both.
        for (TImageList* images : {FStartMenu->SmallImages(), FStartMenu->LargeImages()}) {
            item->ImageIndex = images->Add(DrawGlyph(glyph, images->Size().width()));
        }
    };
    add("EditShortCuts", PooledText("VZCOM39", ComponentLanguage()), GlyphKind::Edit,
        [this] { FShortCuts->EditShortCuts(); });
    add("Exit", GetCodeText(EXIT_TEXT), GlyphKind::Cancel, [this] { Close(); });
    FShortCuts->SetPopupMenu(menu);
    FStartMenu->AddMenu(menu);
}

// The file holds captions in the language and code page of the start that saved them.
void MainWindow::RenewShortCuts()
{
    QXPropertyVector stored;
    FShortCuts->GetShortCuts(stored);
    stored = stored.Select({{shortcut::USED, shortcut::IN_USE}});
    QXPropertyVector renewed;
    for (const QXProperty& record : stored) {
        // A record whose entry is not in the menu is kept as it was stored.
        const TMenuItem* entry = FStartMenu->GetMenuItemByName(record.ValueView(shortcut::MENU_NAME), false);
        renewed.push_back(entry != nullptr ? shortcut::RecordFor(*entry) : record);
    }
    // Unchanged records are not written again. After a change of language the captions differ, so
    // the list is cleared and refilled in the same order. Both sides hold only records in use, so
    // the others neither cause a rewrite nor come back in one.
    if (renewed != stored) {
        FShortCuts->ClearShortCuts();
        for (const QXProperty& record : renewed) {
            FShortCuts->AddShortCut(record);
        }
    }
}

// Replaces both panels from the current properties, so it is also called after each new login.
void MainWindow::ShowLogin()
{
    const auto panel = [](const char* label, const char* name) {
        return TStatusPanel{GetCodeText(label) + " " + GetSysProperty(name), PANEL_WIDTH};
    };
    FStartBar->SetPanels({panel(USER_TEXT, property::USER_NUMBER), panel(DATE_TEXT, property::ACCOUNTING_DATE)});
}

TForm* MainWindow::OpenEntry(int number)
{
    // Cleared first, so that a pick which opens nothing does not return the form of an earlier
    // one.
    FLastShown = nullptr;
    // Function 3 is looked up as SC000013. A number without an entry ends in a null result.
    const TMenuItem* entry = FStartMenu->GetMenuItemByName(ENTRY_KEY_PREFIX + IntToString(number), true);
    if (entry != nullptr && entry->CanBePicked()) {
        entry->Click();
    }
    // Set by WM_FORMSHOWN, if that reached WndProc while Click ran.
    return FLastShown;
}

void MainWindow::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_FORMSHOWN:
        FStartBar->AddSubWindow(FormOf(message));
        // Held in a QPointer, which becomes null by itself when the form is destroyed.
        FLastShown = FStartBar->IsWindowExist(FormOf(message));
        break;
    case WM_FORMCLOSED:
        FStartBar->DelSubWindow(FormOf(message));
        break;
    case WM_RELOGIN:
        // The login comes first because it renews the accounting date that ShowLogin then reads.
        FHost.LogIn();
        ShowLogin();
        break;
    default:
        TForm::WndProc(message);
    }
}

} // namespace qx::standin
