#include "components/list/TQXListViewColDyn.h"

#include "components/edit/Msgpool.h"
#include "components/list/columns/TListViewSelectFrm.h"
#include "platform/ui/desktop/MessageBox.h"
#include "platform/ui/menus/Menu.h"

namespace qx {
namespace {

constexpr std::string_view CHOOSE_COLUMNS = "VZCOM66";
constexpr std::string_view COLUMNS_ARE_FIXED = "VZCOM67";

} // namespace

TQXListViewColDyn::TQXListViewColDyn(TComponent* owner)
    : TCustomQXListViewColDyn(owner), DefaultListMenu(static_cast<RecordListView&>(*this))
{
}

void TQXListViewColDyn::InitColRightClickPopupMenu()
{
    if (FColRightClickPopupMenu != nullptr) {
        return;
    }
    FColRightClickPopupMenu = TWinControl::Add<TPopupMenu>("_ListViewRightClickPopupMenu");
    auto* item = new TMenuItem(FColRightClickPopupMenu, PooledText(CHOOSE_COLUMNS, Language()),
                               [this] { ModifyColumnMenuEvent(); });
    item->SetName("_ListViewColRightClickMenuItem1");
    FColRightClickPopupMenu->Items()->Add(item);
}

void TQXListViewColDyn::ModifyColumnMenuEvent()
{
    if (!FAllColumnsInfoSet) {
        ShowMessage(PooledString(COLUMNS_ARE_FIXED, Language()));
        return;
    }
    GetColsCfgFromInifile();
    const auto chooser = CreateForm<TListViewSelectFrm>(this, Language(), FAllColumnsInfo, FPrfColsCfg);
    if (chooser->ShowModal() == mrOk) {
        ColumnSet chosen;
        chooser->GetSelectedColumns(chosen);
        SaveColsCfg2Inifile(chosen);
        AdjustColumnsByPrfCfg(true);
    }
}

void TQXListViewColDyn::ColRightClick(TListColumn* column, QPoint point)
{
    TCustomQXListViewColDyn::ColRightClick(column, point);
    FColRightClicked = true;
}

void TQXListViewColDyn::KeyDown(int& key, TShiftState shift)
{
    TCustomQXListViewColDyn::KeyDown(key, shift);
    RunShortcut(key, shift);
}

TPopupMenu& TQXListViewColDyn::PrepareMenu()
{
    if (!std::exchange(FColRightClicked, false)) {
        return DefaultListMenu::PrepareMenu();
    }
    InitColRightClickPopupMenu();
    return *FColRightClickPopupMenu;
}

} // namespace qx
