#include "components/list/sums/TfrmSumDetail.h"

#include "components/edit/Msgpool.h"
#include "components/list/rows/RowColors.h"
#include "platform/ui/model/Screen.h"

namespace qx {
namespace {

constexpr int GROUP_COLUMN_WIDTH = 120;
constexpr int SUM_COLUMN_WIDTH = 180;

} // namespace

TfrmSumDetail::TfrmSumDetail(TComponent* owner, int language, const SumResults& results)
    : TForm(owner), FDetail(Add<TListView>("lvDetail", this, {})), FLanguage(language)
{
    TForm::SetName("frmSumDetail");
    SetClientSize(141, 153);
    Position = poScreenCenter;
    OnShow = [this] { FormShow(); };

    FDetail->SetAlign(alClient);
    FDetail->SetGridLines(true);
    FDetail->SetRowSelect(true);
    FDetail->Columns().Add({}, GROUP_COLUMN_WIDTH);
    FDetail->OnAdvancedCustomDrawItem = [this](const TListItem* item, TCustomDrawState state, bool&) {
        StripeRow(*FDetail, *item, state, ODD_ROW_COLOR, EVEN_ROW_COLOR);
    };

    std::map<QXString, TListItem*> rows;
    for (const SumGroups& groups : results) {
        AddSumColumn(groups, rows);
    }
}

void TfrmSumDetail::AddSumColumn(const SumGroups& groups, std::map<QXString, TListItem*>& rows)
{
    const QString summed = groups.empty() ? QString() : ToQString(groups.begin()->second.Caption);
    const TListColumn* column =
        FDetail->Columns().Add(summed + PooledText("VZCOM36", FLanguage), SUM_COLUMN_WIDTH, taRightJustify);
    for (const auto& [key, group] : groups) {
        TListItem*& row = rows[key];
        if (row == nullptr) {
            row = FDetail->Items().Add();
            row->SetCaption(key);
        }
        row->SetCell(column->Index(), IntToString(group.Count) + " / " + CutAmountText(group.Sum));
    }
    if (Width() + SUM_COLUMN_WIDTH < ScreenSize().width()) {
        SetWidth(Width() + SUM_COLUMN_WIDTH);
    }
}

void TfrmSumDetail::FormShow()
{
    SetCaption(PooledText("VZCOM37", FLanguage));
    FDetail->Columns()[0]->SetCaption(PooledText("VZCOM38", FLanguage));
}

} // namespace qx
