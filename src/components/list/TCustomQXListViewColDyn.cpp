#include "components/list/TCustomQXListViewColDyn.h"

#include "host/HostServices.h"
#include "platform/system/Exception.h"
#include "platform/system/StrToInt.h"
#include "platform/ui/desktop/MessageBox.h"
#include "platform/ui/model/Form.h"
#include "types/TException.h"

namespace qx {

TCustomQXListViewColDyn::TCustomQXListViewColDyn(TComponent* owner) : RecordListView(owner, m_bBackward)
{
    SetBackColor(clGray);
    SetFontColor(clWhite);
}

void TCustomQXListViewColDyn::SetDefaultTitle(std::string_view titles)
{
    SetAllColumnsInfo(titles);
    AdjustColumnsByPrfCfg(false);
}

void TCustomQXListViewColDyn::SetAllColumnsInfo(std::string_view titles)
{
    if (ViewStyle() != vsReport || !ShowColumnHeaders()) {
        return;
    }
    const QXStringVector keys = StrSplit(titles, KEY_SEPARATOR);
    if (std::ssize(keys) < Columns().Count()) {
        throw Exception("Every column of " + Name() + " needs a key.");
    }
    ParseSumGroupByIndex();
    ParseSumColumnIndexs();
    FAllColumnsInfo.clear();
    for (int index = 0; index < Columns().Count(); ++index) {
        const TListColumn& column = *Columns()[index];
        const bool sumRelated = index == FSumGroupByIndex || std::ranges::count(FSumColIndexList, index) > 0;
        FAllColumnsInfo.push_back({keys[index], column.Width(), column.CaptionText(), column.Alignment(),
                                   column.AutoSize(), column.MaxWidth(), column.MinWidth(), column.Tag, sumRelated});
    }
    FAllColumnsInfoSet = true;
}

void TCustomQXListViewColDyn::AdjustColumnsByPrfCfg(bool force)
{
    if (!FAppliedKeys.empty() && !force) {
        return;
    }
    GetColsCfgFromInifile();
    if (FPrfColsCfg.empty()) {
        return;
    }
    AdjustSumColIndexs();
    Columns().Clear();
    for (const tagListViewColumn& saved : FPrfColsCfg) {
        AddNewCol(FindColIndexInDefCols(saved.Title));
        Columns()[Columns().Count() - 1]->SetWidth(saved.Width);
    }
    FAppliedKeys = TitlesOf(FPrfColsCfg);
    ReAddListViewData();
}

void TCustomQXListViewColDyn::AddNewCol(int index)
{
    const tagListViewColumn& designed = FAllColumnsInfo.at(index);
    TListColumn* column = Columns().Add(designed.Caption, designed.Width, designed.Alignment);
    column->SetAutoSize(designed.AutoSize);
    column->Tag = designed.Tag;
    column->SetMinWidth(designed.MinWidth);
    column->SetMaxWidth(designed.MaxWidth);
}

void TCustomQXListViewColDyn::ReAddListViewData()
{
    if (FAppliedKeys.empty()) {
        return;
    }
    QXPropertyVector records;
    GetDataVector(records, TQXItemState::All);
    Clear();
    for (QXProperty& record : records) {
        Add(record, FAppliedKeys);
    }
}

QXStringVector TCustomQXListViewColDyn::KeysToAdd(std::string_view keys)
{
    AdjustColumnsByPrfCfg(false);
    return FAppliedKeys.empty() ? RecordListView::KeysToAdd(keys) : FAppliedKeys;
}

void TCustomQXListViewColDyn::GetColsCfgFromInifile()
{
    try {
        FPrfColsCfg = LoadColumnSet(GetColumnConfigFileName());
    } catch (const TException&) { // NOLINT(bugprone-empty-catch): without the host's services the set stays as it is
    }
    if (!IsValidColsCfg()) {
        FPrfColsCfg.clear();
    }
}

bool TCustomQXListViewColDyn::IsValidColsCfg() const
{
    return std::ranges::all_of(
        FPrfColsCfg, [this](const tagListViewColumn& saved) { return FindColIndexInDefCols(saved.Title) >= 0; });
}

bool TCustomQXListViewColDyn::GetConfigPreferTitles(QXString& titles)
{
    GetColsCfgFromInifile();
    if (!FPrfColsCfg.empty()) {
        titles = TitlesOf(FPrfColsCfg).Join(KEY_SEPARATOR);
    }
    return !FPrfColsCfg.empty();
}

void TCustomQXListViewColDyn::SaveColsCfg2Inifile(const ColumnSet& columns) const
{
    bool saved = false;
    try {
        saved = SaveColumnSet(GetColumnConfigFileName(), columns);
    } catch (const TException&) { // NOLINT(bugprone-empty-catch): reported below
    }
    if (!saved) {
        ShowMessage("Save config to ini file failed!");
    }
}

QXString TCustomQXListViewColDyn::GetColumnConfigSecName() const
{
    QXString chain = Name();
    for (const TControl* inner = this; inner != ParentForm() && inner->Parent() != nullptr; inner = inner->Parent()) {
        chain.append("_").append(inner->Parent()->Name());
    }
    return chain;
}

QXString TCustomQXListViewColDyn::GetColumnConfigFileName() const
{
    return GetSysProperty(property::SYSTEM_DATA_DIRECTORY) + "\\PrfCols_" + GetColumnConfigSecName() + ".INI";
}

void TCustomQXListViewColDyn::ParseSumGroupByIndex()
{
    if (!SumGroupBy().empty()) {
        FSumGroupByIndex = StrToInt(SumGroupBy());
    }
}

void TCustomQXListViewColDyn::ParseSumColumnIndexs()
{
    FSumColIndexList = SummedColumns();
}

void TCustomQXListViewColDyn::AdjustSumColIndexs()
{
    ParseSumGroupByIndex();
    ParseSumColumnIndexs();
    FSumGroupByIndex = SavedPositionOf(FSumGroupByIndex);
    for (int& index : FSumColIndexList) {
        index = SavedPositionOf(index);
    }
}

// An index that names no column of the saved set stays as it is.
int TCustomQXListViewColDyn::SavedPositionOf(int designedIndex) const
{
    const bool designed = designedIndex >= 0 && designedIndex < std::ssize(FAllColumnsInfo);
    const int position = designed ? IndexOfTitle(FPrfColsCfg, FAllColumnsInfo[designedIndex].Title) : -1;
    return position >= 0 ? position : designedIndex;
}

SumPlan TCustomQXListViewColDyn::PlanSums() const
{
    return {.Summed = FSumColIndexList, .GroupBy = {FSumGroupByIndex}, .CountsZero = SumIfZero()};
}

ColumnKind TCustomQXListViewColDyn::KindOf(const TListColumn& column) const
{
    const ColumnKind kind = RecordListView::KindOf(column);
    return kind == ColumnKind::WholeAmount ? ColumnKind::Text : kind;
}

} // namespace qx
