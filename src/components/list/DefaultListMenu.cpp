#include "components/list/DefaultListMenu.h"

#include "components/edit/Msgpool.h"
#include "platform/ui/menus/Menu.h"

#include <QRegularExpression>

namespace qx {
namespace {

enum class Needs { Nothing, Rows, SelectedRows, CheckedRows };

struct Entry {
    int Number; // in the item's name
    bool OnlyWithBoxes;
    std::string_view Caption = {}; // none for a separator
    int Key = 0;
    void (DefaultListMenu::*Command)() = nullptr;
    Needs EnabledBy = Needs::Nothing;
};

constexpr std::array<Entry, 11> ENTRIES{{
    {1, false, "VZCOM56", 'X', &DefaultListMenu::CopySelectedMenuEvent, Needs::SelectedRows},
    {2, false, "VZCOM57", 'B', &DefaultListMenu::CopyAllMenuEvent, Needs::Rows},
    {3, false},
    {4, true, "VZCOM58", 'E', &DefaultListMenu::CheckAllMenuEvent},
    {5, true, "VZCOM59", 'U', &DefaultListMenu::UncheckAllMenuEvent},
    {6, true},
    {7, false, "VZCOM60", 'P', &DefaultListMenu::PrintAllMenuEvent, Needs::Rows},
    {8, false, "VZCOM61", 'S', &DefaultListMenu::SaveAllMenuEvent, Needs::Rows},
    {8, true},
    {9, true, "VZCOM64", 'O', &DefaultListMenu::PrintCheckedMenuEvent, Needs::CheckedRows},
    {10, true, "VZCOM65", 'D', &DefaultListMenu::SaveCheckedMenuEvent, Needs::CheckedRows},
}};

bool Has(const RecordListView& list, Needs needs)
{
    switch (needs) {
    case Needs::Rows:
        return list.Items().Count() > 0;
    case Needs::SelectedRows:
        return list.SelCount() > 0;
    case Needs::CheckedRows:
        return list.CheckedCount() > 0;
    default:
        return true;
    }
}

} // namespace

DefaultListMenu::DefaultListMenu(RecordListView& list) : FList(list)
{
    list.OnContextPopup = std::bind_front(&DefaultListMenu::ContextPopupEvent, this);
}

bool DefaultListMenu::IsDefaultMenuUsed() const
{
    return FEnabled && FList.PopupMenu() == nullptr && FList.ViewStyle() == vsReport;
}

void DefaultListMenu::InitDefaultPopupMenu()
{
    if (FDefaultMenu != nullptr) {
        return;
    }
    FDefaultMenu = new TPopupMenu(&FList);
    FDefaultMenu->SetName("_ListViewDefaultPopupMenu");
    for (const Entry& entry : ENTRIES) {
        // A command has an owner so that the list's window outlasts its running. A separator, whose name may be taken,
        // has none.
        TComponent* owner = entry.Command != nullptr ? FDefaultMenu : nullptr;
        TMenuItem* item = FDefaultMenu->Items()->Add(new TMenuItem(owner, u"-"));
        item->SetName("_ListViewDefaultMenuItem" + IntToString(entry.Number));
        if (entry.Command != nullptr) {
            // The blanks before a key's name line it up only in a font of fixed width; a tab does in any.
            item->SetCaption(
                PooledText(entry.Caption, FList.Language()).replace(QRegularExpression(" +Ctrl-"), "\tCtrl-"));
            item->OnClick = std::bind_front(entry.Command, this);
        }
    }
}

TPopupMenu& DefaultListMenu::PrepareMenu()
{
    InitDefaultPopupMenu();
    for (std::size_t index = 0; index < ENTRIES.size(); ++index) {
        TMenuItem* item = FDefaultMenu->Items()->Items()[index];
        item->SetVisible(!ENTRIES[index].OnlyWithBoxes || FList.Checkboxes());
        item->SetEnabled(Has(FList, ENTRIES[index].EnabledBy));
    }
    return *FDefaultMenu;
}

void DefaultListMenu::ContextPopupEvent(QPoint position, bool& handled)
{
    if (IsDefaultMenuUsed()) {
        const QPoint onScreen = FList.mapToGlobal(position);
        PrepareMenu().Popup(onScreen.x(), onScreen.y());
        handled = true;
    }
}

void DefaultListMenu::RunShortcut(int key, TShiftState shift)
{
    const auto* entry = std::ranges::find(ENTRIES, key, &Entry::Key);
    if ((shift & ssCtrl) != 0 && entry != ENTRIES.end() && entry->Command != nullptr) {
        std::invoke(entry->Command, this);
    }
}

void DefaultListMenu::CopySelectedMenuEvent()
{
    if (IsDefaultMenuUsed() && Has(FList, Needs::SelectedRows)) {
        FList.ExportToClipboard(TQXItemState::Selected);
    }
}

void DefaultListMenu::CopyAllMenuEvent()
{
    if (IsDefaultMenuUsed()) {
        FList.ExportToClipboard(TQXItemState::All);
    }
}

void DefaultListMenu::CheckAllMenuEvent()
{
    if (IsDefaultMenuUsed()) {
        FList.CheckAll();
    }
}

void DefaultListMenu::UncheckAllMenuEvent()
{
    if (IsDefaultMenuUsed()) {
        FList.UnCheckAll();
    }
}

void DefaultListMenu::PrintAllMenuEvent()
{
    if (IsDefaultMenuUsed()) {
        FList.ToPrint(TQXItemState::All);
    }
}

void DefaultListMenu::SaveAllMenuEvent()
{
    if (IsDefaultMenuUsed()) {
        FList.ToFile(TQXItemState::All);
    }
}

void DefaultListMenu::PrintCheckedMenuEvent()
{
    if (IsDefaultMenuUsed() && Has(FList, Needs::CheckedRows)) {
        FList.ToPrint(TQXItemState::Checked);
    }
}

void DefaultListMenu::SaveCheckedMenuEvent()
{
    if (IsDefaultMenuUsed() && Has(FList, Needs::CheckedRows)) {
        FList.ToFile(TQXItemState::Checked);
    }
}

} // namespace qx
