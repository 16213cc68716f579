// A record list whose user chooses which of the designed columns are shown, in which order and how wide. The choice is
// kept in a file for that one list. A form designs the columns, calls SetDefaultTitle once the list is in its place,
// and then adds rows with the designed keys; only Insert, Modify and Get take their keys in the order that is shown.
//
// Unlike the plain list it knows no whole amounts, groups by one column only, and never sums without SetDefaultTitle.
#pragma once

#include "components/list/RecordListView.h"
#include "components/list/columns/ColumnSet.h"

namespace qx {

class TCustomQXListViewColDyn : public RecordListView {
    Q_OBJECT

public:
    explicit TCustomQXListViewColDyn(TComponent* owner);

    // Records the present columns under these keys, "A; B; C", as the designed ones, and applies the saved set.
    void SetDefaultTitle(std::string_view titles);

    // Does nothing unless the list is a report with headers. Throws Exception for fewer keys than columns.
    void SetAllColumnsInfo(std::string_view titles);
    void GetAllColumnsInfo(ColumnSet& out) const { out = FAllColumnsInfo; }
    int FindColIndexInDefCols(std::string_view title) const { return IndexOfTitle(FAllColumnsInfo, title); }

    // Rebuilds columns and rows by the saved set, if there is one. Without force that happens only once.
    void AdjustColumnsByPrfCfg(bool force);
    void AddNewCol(int index);
    void ReAddListViewData();

    // Has no effect: the columns follow the saved set alone.
    void RebuildListViewColumns(QXPropertyVector& /*columns*/) {}

    // A saved set that names a key which no designed column has counts as none.
    void GetColsCfgFromInifile();
    bool IsValidColsCfg() const;
    bool GetConfigPreferTitles(QXString& titles);
    void SaveColsCfg2Inifile(const ColumnSet& columns) const;

    // The list's name and those of its parents up to the form, joined by "_".
    QXString GetColumnConfigSecName() const;
    QXString GetColumnConfigFileName() const;

    // SumGroupBy and SumColIndexs name designed columns; the last of these finds where they are in the saved set.
    void ParseSumGroupByIndex();
    void ParseSumColumnIndexs();
    void AdjustSumColIndexs();

    ColumnKind KindOf(const TListColumn& column) const override;

    // The direction of the next sort, in whichever of these lists it is.
    static inline bool m_bBackward = false;

protected:
    QXStringVector KeysToAdd(std::string_view keys) override;
    SumPlan PlanSums() const override;
    bool CountsOnly() const override { return false; }
    bool OffersDetailButton() const override { return false; }
    bool ShowsEmptyDetails() const override { return true; }
    QXString PrintKeyOf(int column) const override { return "col_" + IntToString(column); }

    ColumnSet FAllColumnsInfo;
    ColumnSet FPrfColsCfg; // as last read from the file
    bool FAllColumnsInfoSet = false;

private:
    int SavedPositionOf(int designedIndex) const;

    // Those of the set that the columns were built by; the file may have changed since. None until one is applied.
    QXStringVector FAppliedKeys;
    int FSumGroupByIndex = -1;
    std::vector<int> FSumColIndexList;
};

} // namespace qx
