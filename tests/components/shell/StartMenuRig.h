// A start menu on a stand-in host, with scripted plug-ins to install.
#pragma once

#include "components/shell/TQXStartMenu.h"
#include "standin/Layout.h"
#include "support/host/StandInHost.h"
#include "support/plugin/PluginScript.h"

#include <QCoreApplication>

namespace qx {

using Texts = std::vector<std::string>;

class StartMenuRig : public testing::Test {
protected:
    StartMenuRig()
    {
        Menu.SetSmallImages(&SmallImages);
        Menu.SetLargeImages(&LargeImages);
        Menu.SetMenuType(mtPopupMenu);
    }

    // The caption is the key unless the further fields give one.
    void AddEntry(const QXString& key, const QXString& parent, QXProperty fields = {})
    {
        fields.insert({{"MnuMnuSub", key}, {"MnuMnuFat", parent}, {"MnuMnuDsp", key}});
        File["MENU"].push_back(fields);
    }

    void Grant(const QXString& key, QXProperty fields = {{"AucMnuTyp", "N"}})
    {
        fields.SetValue("AucMnuSub", key);
        File["AUCBITPOS"].push_back(fields);
    }

    void AddGranted(const QXString& key, const QXString& parent, const QXProperty& fields = {})
    {
        AddEntry(key, parent, fields);
        Grant(key);
    }

    void Load()
    {
        Menu.SetMenuIni(File);
        Menu.LoadMenu();
    }

    void SetUpMenu()
    {
        Load();
        Menu.ShowMenu("");
        Menu.LoadDll(Host.Host.ServiceLibrary(), &Lock);
    }

    TMenuItem& Item(std::string_view key) const { return *Menu.GetMenuItemByName(key, true); }

    // Installs a variant of the test plug-in under its own name. The variant stays loaded after a test, so its script
    // starts afresh.
    PluginScript& Install(const std::string& variant) const
    {
        const std::string path = Host.Home.Path(standin::layout::PLUGINS) + variant;
        const std::filesystem::path programs = QCoreApplication::applicationDirPath().toStdString();
        create_symlink(programs / "../lib" / ("libqx_plugin_" + variant + ".so"), NativePath(path));
        auto& script = *static_cast<PluginScript*>(FindSymbol(LoadLibrary(path), "Script"));
        script = {};
        return script;
    }

    StandInHost Host;
    CriticalSection Lock;
    QXIniPlus File{{"MENU", {{{"MnuMnuSub", "MENU"}, {"MnuMnuFat", "MENU"}}}}};
    TImageList SmallImages{nullptr};
    TImageList LargeImages{nullptr};
    TQXStartMenu Menu{nullptr};
};

} // namespace qx
