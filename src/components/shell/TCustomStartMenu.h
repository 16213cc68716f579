// A host's start menu: built from the menu file, showing what the user may use, and served by plug-ins. Set it up in
// the order SetMenuIni, LoadMenu, ShowMenu, LoadDll, and call FreeDll before it goes.
#pragma once

#include "components/shell/PluginModules.h"
#include "components/shell/TCustomQXMenu.h"
#include "host/params/QXGenTree.h"
#include "types/QXIniPlus.h"

namespace qx {

class TCustomStartMenu : public TCustomQXMenu {
    Q_OBJECT

public:
    // The Tag of an item tells where it comes from.
    static constexpr int TAKEN_OVER_TAG = 0;
    static constexpr int MENU_FILE_TAG = 1;

    using TCustomQXMenu::TCustomQXMenu;
    ~TCustomStartMenu() override;

    void SetMenuIni(const QXIniPlus& menuFile) { FMenuIni = menuFile; }

    // Kept for the host; the menu does not read it.
    const QXString& Bitmap() const { return FBitmap; }
    void SetBitmap(std::string_view bitmap) { FBitmap = bitmap; }

    // Makes the file's entries anew, all hidden, after unloading the plug-ins. Records that form no tree give none.
    void LoadMenu();

    // Adds copies of the items of a menu that the host has designed.
    void AddMenu(const TMenu* menu);
    void AddMenu(TMenuItem* target, const TMenuItem* source);

    // An item's name is its key in the file, or its name in the host's menu, with the suffix "1". Null for none.
    TMenuItem* GetMenuItemByName(std::string_view name, bool addSuffix) const;
    static QXString TranslateMenuCaption(std::string_view caption) { return caption; }

    // Shows, of the file's entries, those that are granted to the logged-in user. Each character of the authority
    // bitmap that is not "0" grants its position.
    void ShowMenu(std::string_view bitmap);
    void ShowMenuByUserType(std::string_view type, std::string_view flag);
    void ShowMenuByBitMap(std::string_view bitmap);
    static void UnShowMenu(TMenuItem* item);

    // Loads the plug-ins of the visible entries below the top level, then initialises each and binds its entries.
    void LoadDll(ModuleHandle serviceLibrary, CriticalSection* reloginLock);

    // Calls the plug-in that serves the item, if one does.
    void MenuOnClick(const TMenuItem* sender) const;

    // Both unload the plug-ins, but only after FreeDll does LoadDll load them again.
    void FreeLoadedDlls();
    void FreeDll();

    // Both free the file's entries. FreeMenu also forgets all names and the plug-ins, which stay loaded.
    void FreeLoadedMenus();
    void FreeMenu();

    // Whether loading a plug-in is written to the host's log.
    bool LogPluginLoad = false;

private:
    struct Binding {
        QXModuleInfo Module;
        QXString Entry;
    };

    const QXProperty* FindEntry(std::string_view key) const;
    void AddSubMenu(TMenuItem* parent, const QXGenTree::tree_node& node);
    TMenuItem* AddItem(TMenuItem* parent, std::string_view key, const TText& caption, int tag);
    static void LoadMenuIcon(TImageList* images, std::string_view name, int size);

    void ShowGrantedEntry(const QXProperty& grant);

    void LoadPluginDll(const TMenuItem* parent);
    void LoadPluginDll(const QXPropertyVector& entries, const QXModuleInfo& module);

    QXIniPlus FMenuIni;
    QXString FBitmap;
    std::vector<QPointer<TMenuItem>> FCreatedItems;
    std::map<std::string, QPointer<TMenuItem>, std::less<>> FItemsByName;
    PluginModules FModules;
    std::map<const TMenuItem*, Binding> FBindings;
};

} // namespace qx
