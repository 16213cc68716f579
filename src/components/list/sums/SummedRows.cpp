#include "components/list/sums/SummedRows.h"

#include "components/edit/Msgpool.h"
#include "components/list/sums/SumBar.h"
#include "components/list/sums/TfrmSumDetail.h"
#include "platform/system/StrToInt.h"

namespace qx {
namespace {

constexpr std::string_view DETAILS_HINT = "VZCOM29";
constexpr std::string_view CHECKED_SUMS_HEADER = "VZCOM31";
constexpr std::string_view ALL_ROWS_HEADER = "VZCOM32";
constexpr std::string_view CHECKED_COUNT_HEADER = "VZCOM69";

TQXItemState CheckedOrAll(bool checkedOnly)
{
    return checkedOnly ? TQXItemState::Checked : TQXItemState::All;
}

} // namespace

SummedRows::SummedRows(TComponent* owner) : RecordRows(owner)
{
    OnAdvancedCustomDraw = [this] { AdvancedCustomDrawEvent(); };
}

void SummedRows::SetSumFont(const TFont& font)
{
    FSumFont = font;
    for (SumBar* bar : BarsFromBelow()) {
        bar->SetFont(font);
    }
}

void SummedRows::SetSumBackColor(TColor color)
{
    FSumBackColor = color;
    for (SumBar* bar : BarsFromBelow()) {
        bar->SetColor(color);
    }
}

std::vector<int> SummedRows::SummedColumns() const
{
    std::vector<int> columns;
    std::ranges::transform(StrSplit(FSumColIndexs, ","), std::back_inserter(columns), StrToInteger);
    return columns;
}

SumPlan SummedRows::PlanSums() const
{
    SumPlan plan{.Summed = SummedColumns(), .CountOnly = CountsOnly(), .CountsZero = FSumIfZero};
    for (const QXString& column : StrSplit(FSumGroupBy, ",")) {
        if (const std::string_view number = TrimmedView(column); !number.empty()) {
            plan.GroupBy.push_back(StrToInt(number));
        }
    }
    return plan;
}

void SummedRows::CalSumResult(SumResults& results, bool checkedOnly) const
{
    results.clear();
    if (Items().Count() > 0) {
        results = SumRows(*this, CheckedOrAll(checkedOnly), PlanSums());
    }
}

void SummedRows::AdvancedCustomDrawEvent()
{
    if (std::exchange(FDataChanged, false)) {
        ShowSumInfo();
    }
    SetSumPanelPos();
}

void SummedRows::ShowSumInfo()
{
    RefreshTotals(false);
    RefreshTotals(true);
}

void SummedRows::RefreshCheckResult()
{
    RefreshTotals(true);
}

void SummedRows::RefreshTotals(bool checked)
{
    Totals& totals = checked ? FChecked : FAll;
    if (totals.Bar == nullptr) {
        return;
    }
    // When the rows cannot be summed, the bar must not go on showing earlier totals.
    Guard([&] { CalSumResult(totals.Results, checked); });
    totals.Bar->ShowText(GetSumCaption(checked), GetHintInfo());
    totals.Bar->SetVisible(Items().Count() > 0);
    SetSumPanelPos();
}

QXString SummedRows::GetSumHeader(bool checked) const
{
    const std::string_view code = !checked       ? ALL_ROWS_HEADER
                                  : CountsOnly() ? CHECKED_COUNT_HEADER
                                                 : CHECKED_SUMS_HEADER;
    const int count = checked ? CheckedCount() : Items().Count();
    return FromQString(PooledText(code, Language()).replace("%d", QString::number(count)));
}

QXString SummedRows::GetSumCaption(bool checked) const
{
    if (CountsOnly() && FSumGroupBy.empty()) {
        return GetSumHeader(checked);
    }
    return GetSumHeader(checked) + SumsText((checked ? FChecked : FAll).Results, CountsOnly());
}

QXString SummedRows::GetHintInfo() const
{
    return PooledString(DETAILS_HINT, Language());
}

QXString SummedRows::GetTotalMoney(int column, bool checkedOnly) const
{
    const SumResults results = SumRows(*this, CheckedOrAll(checkedOnly), {.Summed = {std::max(column, 0) - 1}});
    return CutAmountText(results.empty() ? 0 : results.front().begin()->second.Sum);
}

int SummedRows::CheckedCount() const
{
    return Items().CheckedCount();
}

void SummedRows::CreateSumPanel(bool checked, bool wanted)
{
    SumBar*& bar = (checked ? FChecked : FAll).Bar;
    if (!wanted) {
        delete std::exchange(bar, nullptr);
    } else if (bar == nullptr) {
        bar =
            new SumBar(*this, OffersDetailButton(), [this, checked] { checked ? DetailCheckClick() : DetailClick(); });
        bar->SetName(checked ? "CheckPanel" : "SumPanel");
        bar->SetParentFont(false);
        bar->SetFont(FSumFont);
        bar->SetColor(FSumBackColor);
    }
    SetSumPanelPos();
}

std::vector<SumBar*> SummedRows::BarsFromBelow() const
{
    std::vector bars{FChecked.Bar, FAll.Bar};
    std::erase(bars, nullptr);
    return bars;
}

void SummedRows::SetSumPanelPos()
{
    const QRect client = ClientRect();
    int covered = 0;
    for (SumBar* bar : BarsFromBelow()) {
        covered += RowHeight();
        bar->SetBounds(client.left(), client.top() + client.height() - covered, client.width(), RowHeight());
    }
    SetCoveredHeight(covered);
}

void SummedRows::ShowDetails(const SumResults& results)
{
    if (!results.empty() || ShowsEmptyDetails()) {
        CreateForm<TfrmSumDetail>(this, Language(), results)->ShowModal();
    }
}

void SummedRows::FontChanged()
{
    RecordRows::FontChanged();
    for (SumBar* bar : BarsFromBelow()) {
        bar->SetFont(Font());
    }
}

bool SummedRows::FilterEvent(QWidget& target, QEvent& event)
{
    return ((SumIsShowAll() || SumIsShowChecked()) && ScrollByLine(event)) || RecordRows::FilterEvent(target, event);
}

// Under a bar, the wheel and Page Down move one row at a time, and so does Down when there is no row to go to.
bool SummedRows::ScrollByLine(const QEvent& event)
{
    int rows = 0;
    if (event.type() == QEvent::Wheel) {
        rows = -std::clamp(static_cast<const QWheelEvent&>(event).angleDelta().y(), -1, 1);
    } else if (event.type() == QEvent::KeyPress) {
        const int key = VirtualKeyOf(static_cast<const QKeyEvent&>(event));
        const bool atEnd = Selected() == nullptr || Selected()->Index() == Items().Count() - 1;
        rows = key == VK_NEXT || (key == VK_DOWN && atEnd) ? 1 : 0;
    }
    if (rows != 0) {
        ScrollRows(rows);
    }
    return rows != 0;
}

} // namespace qx
