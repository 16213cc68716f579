#include "components/shell/TCustomStartMenu.h"

#include "common/TDLLWrapper.h"
#include "components/shell/MenuFile.h"
#include "host/HostServices.h"
#include "host/abi/LanguageLibrary.h"
#include "platform/system/Ascii.h"
#include "platform/system/StrToInt.h"

namespace qx {
namespace {

constexpr char NAME_SUFFIX = '1';
constexpr int SMALL_ICON = 16;
constexpr int LARGE_ICON = 32;

// All start menus of a host may fill the same image lists.
int nextImageIndex = 0;

// Which grants apply to a user. Each rule is for a type and, unless that is empty, a flag; the first that fits holds.
struct UserRule {
    std::string_view Type;
    std::string_view Flag;
    std::string_view GrantFlag;
    bool GetsCommonGrants;
    bool UsesBitmap;
};

constexpr char COMMON_GRANTS[] = "N";
constexpr UserRule USER_RULES[] = {
    {"A", "", "", true, false},  {"L", "", "", true, false}, {"P", "C", "2", false, true},
    {"P", "G", "1", true, true}, {"P", "", "", true, true},
};

} // namespace

TCustomStartMenu::~TCustomStartMenu()
{
    FreeMenu();
}

void TCustomStartMenu::LoadMenu()
{
    FreeLoadedMenus();
    FreeDll();

    QXGenTree entries;
    entries.SetSubKeyName(menufile::KEY);
    entries.SetFatherKeyName(menufile::PARENT_KEY);
    if (entries.Build(FMenuIni.Records(menufile::ENTRIES), QXGenTree::APPEND_CHILDREN)) {
        AddSubMenu(Items(), entries.GetNode(menufile::ROOT));
    }
}

void TCustomStartMenu::AddSubMenu(TMenuItem* parent, const QXGenTree::tree_node& node)
{
    if (LargeImages() != nullptr && parent == Items()) {
        nextImageIndex = LargeImages()->Count();
    }
    for (std::size_t index = 0; index < node.GetChildCount(); ++index) {
        const QXGenTree::tree_node& child = node.GetChild(index);
        const QXString key = child.GetKey();
        TMenuItem* item = AddItem(parent, key, child.GetData().ValueView(menufile::CAPTION), MENU_FILE_TAG);
        FCreatedItems.emplace_back(item);
        if (item->IsLine()) {
            continue;
        }
        item->SetVisible(false);
        item->ImageIndex = nextImageIndex++;
        LoadMenuIcon(SmallImages(), key, SMALL_ICON);
        LoadMenuIcon(LargeImages(), key, LARGE_ICON);
        if (child.GetChildCount() > 0) {
            AddSubMenu(item, child);
        } else {
            item->OnClick = [this, item] { MenuOnClick(item); };
        }
    }
}

TMenuItem* TCustomStartMenu::AddItem(TMenuItem* parent, std::string_view key, const TText& caption, int tag)
{
    auto item = std::make_unique<TMenuItem>(this, caption);
    item->SetName(std::string(key) + NAME_SUFFIX);
    item->Tag = tag;
    FItemsByName[item->Name()] = item.get();
    return parent->Add(item.release());
}

void TCustomStartMenu::LoadMenuIcon(TImageList* images, std::string_view name, int size)
{
    if (images == nullptr) {
        return;
    }
    const int form = size == SMALL_ICON ? abi::language::IMAGE_16 : abi::language::IMAGE_32;
    for (const std::string_view candidate : {name, std::string_view("DEFAULT")}) {
        if (TIcon icon; TDLLWrapper::LoadIcon(candidate, form, icon) == 0 && !icon.Empty()) {
            images->Add(icon);
            return;
        }
    }
}

void TCustomStartMenu::AddMenu(const TMenu* menu)
{
    AddMenu(Items(), menu->Items());
}

void TCustomStartMenu::AddMenu(TMenuItem* target, const TMenuItem* source)
{
    for (const TMenuItem* model : source->Items()) {
        TMenuItem* item = AddItem(target, model->Name(), model->CaptionText(), TAKEN_OVER_TAG);
        item->SetVisible(model->Visible());
        item->ImageIndex = model->ImageIndex;
        item->OnClick = model->OnClick;
        if (model->Count() > 0) {
            AddMenu(item, model);
            Items()->SubMenuImages = SmallImages();
        }
    }
}

TMenuItem* TCustomStartMenu::GetMenuItemByName(std::string_view name, bool addSuffix) const
{
    const auto found = FItemsByName.find(addSuffix ? std::string(name) + NAME_SUFFIX : std::string(name));
    return found == FItemsByName.end() ? nullptr : found->second.data();
}

const QXProperty* TCustomStartMenu::FindEntry(std::string_view key) const
{
    const QXPropertyVector& entries = FMenuIni.Records(menufile::ENTRIES);
    const int index = entries.Find(menufile::KEY, key);
    return index < 0 ? nullptr : &entries[index];
}

void TCustomStartMenu::ShowMenu(std::string_view bitmap)
{
    UnShowMenu(Items());
    const QXString type = GetSysProperty(property::USER_TYPE);
    const QXString flag = GetSysProperty(property::USER_FLAGS);
    const auto* rule = std::ranges::find_if(USER_RULES, [&](const UserRule& candidate) {
        return candidate.Type == type && (candidate.Flag.empty() || candidate.Flag == flag);
    });
    const bool hasRule = rule != std::end(USER_RULES);
    if (hasRule) {
        ShowMenuByUserType(type, rule->GrantFlag);
    }
    if (hasRule && rule->GetsCommonGrants) {
        ShowMenuByUserType(COMMON_GRANTS, "");
    }
    if (!hasRule || rule->UsesBitmap) {
        ShowMenuByBitMap(bitmap);
    }
}

void TCustomStartMenu::ShowMenuByUserType(std::string_view type, std::string_view flag)
{
    for (const QXProperty& grant : FMenuIni.Records(menufile::GRANTS).Select({{menufile::USER_TYPE, type}})) {
        const std::string_view grantFlag = grant.ValueView(menufile::USER_FLAG);
        if (grantFlag.empty() || flag.empty() || grantFlag == flag) {
            ShowGrantedEntry(grant);
        }
    }
}

void TCustomStartMenu::ShowMenuByBitMap(std::string_view bitmap)
{
    for (std::size_t bit = 0; bit < bitmap.size(); ++bit) {
        if (bitmap[bit] == '0') {
            continue;
        }
        const QXProperty filter{{menufile::AUTHORITY_BIT, std::to_string(bit)}};
        for (const QXProperty& grant : FMenuIni.Records(menufile::GRANTS).Select(filter)) {
            ShowGrantedEntry(grant);
        }
    }
}

// Positions are moves, made in the order of the grants: a later one can shift an earlier one.
void TCustomStartMenu::ShowGrantedEntry(const QXProperty& grant)
{
    const std::string_view key = grant.ValueView(menufile::GRANTED_KEY);
    const QXProperty* entry = FindEntry(key);
    TMenuItem* item = GetMenuItemByName(key, true);
    if (entry == nullptr || item == nullptr || item->Parent() == nullptr) {
        return;
    }
    if (const std::string_view position = entry->ValueView(menufile::POSITION); !position.empty()) {
        item->Parent()->Insert(StrToInt(position), item);
    }
    for (; item != nullptr && item != Items(); item = item->Parent()) {
        item->SetVisible(true);
    }
}

void TCustomStartMenu::UnShowMenu(TMenuItem* item)
{
    std::ranges::for_each(item->Items(), UnShowMenu);
    if (item->Tag == MENU_FILE_TAG) {
        item->SetVisible(false);
    }
}

void TCustomStartMenu::LoadDll(ModuleHandle serviceLibrary, CriticalSection* reloginLock)
{
    for (const TMenuItem* group : Items()->Items()) {
        LoadPluginDll(group);
    }
    for (const QXModuleInfo& module : std::vector(FModules.Loaded())) {
        if (const std::optional<QXPropertyVector> entries = module.Start(serviceLibrary, reloginLock)) {
            LoadPluginDll(*entries, module);
        } else {
            std::erase_if(FBindings, [&](const auto& bound) { return bound.second.Module.Name == module.Name; });
        }
    }
}

void TCustomStartMenu::LoadPluginDll(const TMenuItem* parent)
{
    for (const TMenuItem* item : parent->Items()) {
        if (!item->Visible()) {
            continue;
        }
        LoadPluginDll(item);
        const std::string_view name = item->Name();
        if (const QXProperty* entry = FindEntry(name.substr(0, name.size() - 1))) {
            FModules.Load(entry->GetValue(menufile::LIBRARY), LogPluginLoad);
        }
    }
}

void TCustomStartMenu::LoadPluginDll(const QXPropertyVector& entries, const QXModuleInfo& module)
{
    for (const QXProperty& served : entries) {
        const std::string_view key = served.ValueView("NAME");
        const QXProperty* entry = FindEntry(key);
        TMenuItem* item = GetMenuItemByName(key, true);
        // A module serves only the entries that the menu file assigns to it.
        if (entry == nullptr || item == nullptr ||
            !EqualsIgnoringCase(entry->ValueView(menufile::LIBRARY), module.Name)) {
            continue;
        }
        FBindings[item] = {module, served.ToString()};
        if (const std::string_view status = served.ValueView("STATUS"); status == "DISABLED") {
            item->SetEnabled(false);
        } else if (status == "INVISIBLE") {
            item->SetVisible(false);
        }
    }
}

void TCustomStartMenu::MenuOnClick(const TMenuItem* sender) const
{
    if (const auto found = FBindings.find(sender); found != FBindings.end()) {
        const Binding binding = found->second; // the menu can be loaded anew during the call
        binding.Module.Call(binding.Entry);
    }
}

void TCustomStartMenu::FreeLoadedDlls()
{
    FBindings.clear();
    FModules.Unload();
}

void TCustomStartMenu::FreeDll()
{
    FreeLoadedDlls();
    FModules.ForgetNames();
}

void TCustomStartMenu::FreeLoadedMenus()
{
    for (; !FCreatedItems.empty(); FCreatedItems.pop_back()) {
        FBindings.erase(FCreatedItems.back());
        delete FCreatedItems.back().data();
    }
    std::erase_if(FItemsByName, [](const auto& named) { return named.second.isNull(); });
}

void TCustomStartMenu::FreeMenu()
{
    FreeLoadedMenus();
    FModules.Forget();
    FBindings.clear();
    FItemsByName.clear();
}

} // namespace qx
