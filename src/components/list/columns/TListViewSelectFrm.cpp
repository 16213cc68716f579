#include "components/list/columns/TListViewSelectFrm.h"

#include "components/edit/Msgpool.h"
#include "components/edit/TQXBevel.h"
#include "components/edit/TQXButton.h"
#include "components/edit/TQXCheckListBox.h"
#include "components/edit/TQXLabel.h"
#include "components/edit/TQXLabeledEdit.h"
#include "components/edit/TQXTitle.h"
#include "platform/system/StrToInt.h"
#include "platform/ui/desktop/MessageBox.h"
#include "platform/ui/graphics/Glyphs.h"

namespace qx {
namespace {

constexpr std::string_view SUMMED_COLUMN_STAYS = "VZCOM68";

} // namespace

TListViewSelectFrm::TListViewSelectFrm(TComponent* owner, TLanguageType language, ColumnSet allColumns,
                                       ColumnSet prfColumns)
    : TForm(owner), FLanguage(language), FAllColumns(std::move(allColumns)), FPrfColumns(std::move(prfColumns))
{
    LayOut();
    OnShow = [this] { FormShow(); };
    FColumnList->OnClick = [this] { ShowWidth(); };
    FColumnList->OnClickCheck = [this] { SetSelectedShown(FColumnList->Checked(FColumnList->ItemIndex())); };
    FWidthEdit->OnExit = [this] { TakeWidth(); };
}

void TListViewSelectFrm::LayOut()
{
    SetName("ListViewSelectFrm");
    SetCaption(u"选择列信息");
    SetClientSize(326, 429);
    SetFont({.Name = "Tahoma", .Height = -11});
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;

    auto* title = Add<TQXTitle>("QXTitle1", this, {42, 21, 221, 13}, u"选择您想显示的此列表框中的列信息。");
    title->SetFont({.Height = -13});
    title->SetPicture(DrawGlyph(GlyphKind::Document, 18));
    Add<TQXLabel>("QXLabel1", this, {24, 62, 0, 0}, u"列信息:");
    FColumnList = Add<TQXCheckListBox>("clxColDetail", this, {24, 81, 206, 246});

    Add<TQXButton>("btnUp", this, {246, 81, 65, 21}, u"上移")->OnClick = [this] { MoveSelected(-1); };
    Add<TQXButton>("btnDown", this, {246, 118, 65, 22}, u"下移")->OnClick = [this] { MoveSelected(1); };
    Add<TQXButton>("btnDisplay", this, {246, 155, 65, 22}, u"显示")->OnClick = [this] { SetSelectedShown(true); };
    Add<TQXButton>("btnHide", this, {246, 192, 65, 21}, u"隐藏")->OnClick = [this] { SetSelectedShown(false); };

    FWidthEdit = Add<TQXLabeledEdit>("edtColWidth", this, {184, 333, 46, 21});
    FWidthEdit->SetCaption(u"所选栏的宽度(像素)(W):");
    FWidthEdit->SetLabelAutoSize(false);
    FWidthEdit->SetLabelWidth(152);
    FWidthEdit->SetTextType(ttDigit);
    FWidthEdit->TextFormat()->ContainsNumber = true;
    FWidthEdit->SetCheckWhenExit(false);
    FWidthEdit->SetEmptyOption(epDisplayAsterisk);

    Add<TQXBevel>("QXBevel1", this, {7, 373, 304, 2})->SetShape(bsTopLine);
    Add<TQXButton>("btnConfirm", this, {165, 386, 65, 22}, u"确定")->ModalResult = mrOk;
    Add<TQXButton>("btnCancel", this, {246, 386, 65, 22}, u"取消")->ModalResult = mrCancel;
}

void TListViewSelectFrm::FormShow()
{
    for (const tagListViewColumn& saved : FPrfColumns) {
        if (const int column = IndexOfTitle(FAllColumns, saved.Title); column >= 0) {
            FAllColumns[column].Width = saved.Width;
            AddItem(column, true);
        }
    }
    for (int column = 0; column < std::ssize(FAllColumns); ++column) {
        if (IndexOfTitle(FPrfColumns, FAllColumns[column].Title) < 0) {
            AddItem(column, FPrfColumns.empty());
        }
    }
}

void TListViewSelectFrm::AddItem(int column, bool checked)
{
    FColumnList->SetChecked(FColumnList->Items().Add(FAllColumns[column].Caption), checked);
    FColumnOfItem.push_back(column);
}

void TListViewSelectFrm::GetSelectedColumns(ColumnSet& out) const
{
    out.clear();
    for (int item = 0; item < std::ssize(FColumnOfItem); ++item) {
        if (FColumnList->Checked(item)) {
            out.push_back(FAllColumns[FColumnOfItem[item]]);
        }
    }
}

void TListViewSelectFrm::MoveSelected(int step)
{
    const int from = FColumnList->ItemIndex();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= std::ssize(FColumnOfItem)) {
        return;
    }
    const bool checked = FColumnList->Checked(from);
    FColumnList->SetChecked(from, FColumnList->Checked(to));
    FColumnList->SetChecked(to, checked);
    std::swap(FColumnOfItem[from], FColumnOfItem[to]);
    for (const int item : {from, to}) {
        FColumnList->Items().Put(item, FAllColumns[FColumnOfItem[item]].Caption);
    }
    FColumnList->SetItemIndex(to);
}

void TListViewSelectFrm::SetSelectedShown(bool shown)
{
    const tagListViewColumn* column = SelectedColumn();
    if (column == nullptr) {
        return;
    }
    FColumnList->SetChecked(FColumnList->ItemIndex(), shown || column->SumRelated);
    if (!shown && column->SumRelated) {
        ShowMessage(PooledString(SUMMED_COLUMN_STAYS, FLanguage));
    }
}

void TListViewSelectFrm::ShowWidth()
{
    if (const tagListViewColumn* column = SelectedColumn()) {
        FWidthEdit->SetText(IntToString(column->Width));
    }
}

void TListViewSelectFrm::TakeWidth()
{
    if (tagListViewColumn* column = SelectedColumn(); column != nullptr && !FWidthEdit->Text().empty()) {
        column->Width = StrToInt(FWidthEdit->Text());
    }
}

tagListViewColumn* TListViewSelectFrm::SelectedColumn()
{
    const int item = FColumnList->ItemIndex();
    return item >= 0 ? &FAllColumns[FColumnOfItem[item]] : nullptr;
}

} // namespace qx
