// The record lists' totals: one bar for all rows and, below it, one for the checked rows. The totals follow changes of
// the rows before the next paint, and changes of the settings with the next change of rows or check marks. A bar
// switched on under rows stays hidden until they next change, as forms that switch it on late have always seen.
#pragma once

#include "components/list/rows/RecordRows.h"
#include "components/list/sums/SumResult.h"

namespace qx {

class SumBar;

class SummedRows : public RecordRows {
public:
    bool SumIsShowAll() const { return FAll.Bar != nullptr; }
    void SetSumIsShowAll(bool show) { CreateSumPanel(false, show); }
    bool SumIsShowChecked() const { return FChecked.Bar != nullptr; }
    void SetSumIsShowChecked(bool show) { CreateSumPanel(true, show); }

    // Column indices joined by ",". Without summed columns the rows are only counted.
    const std::string& SumColIndexs() const { return FSumColIndexs; }
    void SetSumColIndexs(std::string_view columns) { FSumColIndexs = columns; }
    const std::string& SumGroupBy() const { return FSumGroupBy; }
    void SetSumGroupBy(std::string_view columns) { FSumGroupBy = columns; }

    // Whether a row counts in a column in which its amount is zero.
    bool SumIfZero() const { return FSumIfZero; }
    void SetSumIfZero(bool counted) { FSumIfZero = counted; }

    const TFont& SumFont() const { return FSumFont; }
    void SetSumFont(const TFont& font);
    TColor SumBackColor() const { return FSumBackColor; }
    void SetSumBackColor(TColor color);

    void CalSumResult(SumResults& results, bool checkedOnly) const;
    void GetSumResult(SumResults& out) const { out = FAll.Results; }
    void GetCheckResult(SumResults& out) const { out = FChecked.Results; }
    void ShowSumInfo();
    void RefreshCheckResult();

    // A bar's text is the header with the number of rows, followed by the totals.
    QXString GetSumHeader(bool checked) const;
    QXString GetSumCaption(bool checked) const;
    QXString GetHintInfo() const;

    void DetailClick() { ShowDetails(FAll.Results); }
    void DetailCheckClick() { ShowDetails(FChecked.Results); }

    // Here columns count from 1.
    QXString GetTotalMoney(int column, bool checkedOnly) const;

    int CheckedCount() const;

protected:
    explicit SummedRows(TComponent* owner);

    std::vector<int> SummedColumns() const;

    // What is summed, and by which groups. Throws Exception for a SumGroupBy that holds anything but numbers.
    virtual SumPlan PlanSums() const;
    virtual bool CountsOnly() const { return FSumColIndexs.empty(); }
    virtual bool OffersDetailButton() const { return true; }
    virtual bool ShowsEmptyDetails() const { return false; }

    void ClientResized() override { SetSumPanelPos(); }
    void FontChanged() override;
    bool FilterEvent(QWidget& target, QEvent& event) override;

private:
    struct Totals {
        SumBar* Bar = nullptr; // exists while it is switched on
        SumResults Results;
    };

    void AdvancedCustomDrawEvent();
    void CreateSumPanel(bool checked, bool wanted);
    void RefreshTotals(bool checked);
    void SetSumPanelPos();
    void ShowDetails(const SumResults& results);
    bool ScrollByLine(const QEvent& event);
    std::vector<SumBar*> BarsFromBelow() const;

    Totals FAll;
    Totals FChecked;
    std::string FSumColIndexs;
    std::string FSumGroupBy;
    TFont FSumFont;
    TColor FSumBackColor = clSilver;
    bool FSumIfZero = true;
};

} // namespace qx
