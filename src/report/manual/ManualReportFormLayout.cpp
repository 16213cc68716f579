/*
 * Builds the controls of a manual report window in three bands: filters on top, the result list in
 * the middle, buttons at the bottom. The Layout supplies what differs between windows, and the
 * Subject's query supplies the list's columns. The bands are made from top to bottom, since the
 * middle one starts where the filter panel ends. Clicks lead to the handlers that start queries,
 * synchronisation and uploads.
 */
#include "report/core/ReportKeys.h"
#include "report/manual/ManualReportForm.h"

namespace qx {

// FUpload reads the type from FSubject, not from the parameter, which has been moved from by then.
// This relies on FSubject being declared before FUpload.
ManualReportForm::ManualReportForm(TComponent* owner, Subject subject, const Layout& layout)
    : QueryForm(owner), FSubject(std::move(subject)), FUpload(FSubject.Type)
{
    SetCaption(layout.Caption);
    BorderStyle = bsSizeable;
    BorderIcons = biSystemMenu | biMinimize | biMaximize;
    // Comes before the three bands, which take their widths from ClientWidth.
    SetClientSize(layout.Width, 659);
    LayOutQueryPanel(layout);
    LayOutResultPanel(layout.ListMargin);
    LayOutButtonPanel(layout);
}

void ManualReportForm::LayOutQueryPanel(const Layout& layout)
{
    FQueryPanel = AddPanel(*this, "pnl1Body", {0, 0, ClientWidth(), 113}, alTop);
    AddTitle(*FQueryPanel, "tlTask", {40, 6}, u"查询数据", GlyphKind::Search);

    const QSize boxSize(109, 0);
    FStateFilter = AddCodeBox(
        *FQueryPanel, {"cbxUPLFLG", {layout.StateFilter, boxSize}, u"数据查询类型:", 100, row_key::UPLOAD_STATE});
    FOperationFilter = AddCodeBox(
        *FQueryPanel, {"cbxOPRTYP", {layout.OperationFilter, boxSize}, u"上报操作类型:", 100, row_key::OPERATION});

    FQueryButton =
        AddGlyphButton(*FQueryPanel, "btnQuery", {layout.QueryButton, QSize(80, 22)}, u"查询[&Q]", GlyphKind::Search);
    FQueryButton->OnClick = [this] { btnQueryClick(); };

    // btSyncClick looks the date up under this same key among the panel's filled fields. With
    // another key here it would find no date and refuse to synchronise.
    FDateEdit = AddDateEdit(*FQueryPanel,
                            {"edDTADAT", {layout.Date, QSize(105, 0)}, u"数据所属日期：", 105, row_key::DATA_DATE});
    FDateEdit->SetCanBeEmpty(false);
}

void ManualReportForm::LayOutResultPanel(int listMargin)
{
    // The filter panel is 113 high, so this one reaches from 113 to 603, which is where
    // LayOutButtonPanel puts the buttons. Change the three numbers together.
    const QSize size(ClientWidth(), 490);
    constexpr TAnchors ALL_EDGES = akLeft | akTop | akRight | akBottom;
    TQXPanel* panel = AddPanel(*this, "pnl2Result", {{0, FQueryPanel->Height()}, size}, alNone);
    panel->SetAnchors(ALL_EDGES);
    AddTitle(*panel, "qxtltl2", {40, 7}, u"查询结果", GlyphKind::Document);

    // With a margin of 20 in a window 1000 wide, the list is 960 wide and 460 high, the upper 30
    // being left for the title and the check box.
    FResultList = Add<TQXPanelList>("plResult", panel, QRect({}, size).marginsRemoved({listMargin, 30, listMargin, 0}));
    FResultList->SetAnchors(ALL_EDGES);
    FResultList->SetCheckboxes(true);
    FSubject.Query.SetUp(*FResultList);

    FSelectAllBox = Add<TQXCheckBox>("cbSelectAll", panel, {size.width() - 150, 8, 100, 20}, u"全选");
    FSelectAllBox->SetAnchors(akTop | akRight);
    FSelectAllBox->OnClick = [this] { cbSelectAllClick(); };
}

void ManualReportForm::LayOutButtonPanel(const Layout& layout)
{
    // Three of the buttons are placed back from the right edge: at a width of 1000 they start at
    // 720, 808 and 905. The operation button's place comes from the Layout and has to stay clear
    // of them.
    const int right = ClientWidth();
    FButtonPanel = AddPanel(*this, "pnlzBottom", {0, 603, right, 34}, alBottom);
    FSyncButton = Add<TButton>("btSync", FButtonPanel, {20, 6, 137, 24}, u"从结算模块中同步");
    FSyncButton->OnClick = [this] { btSyncClick(); };

    FOperationButton =
        Add<TButton>("btOperaMt", FButtonPanel, {layout.OperationButtonLeft, 6, 99, 24}, u"操作类型维护");
    FOperationButton->OnClick = [this] { btOperaMtClick(); };
    FPackageButton = Add<TButton>("btUploadXML", FButtonPanel, {right - 280, 6, 65, 24}, u"上报XML");
    FPackageButton->OnClick = [this] { btUploadXMLClick(); };
    FSheetButton = Add<TButton>("btUploadExcel", FButtonPanel, {right - 192, 6, 75, 24}, layout.SheetButtonCaption);
    FSheetButton->OnClick = [this] { btUploadExcelClick(); };
    FExitButton = AddGlyphButton(*FButtonPanel, "btnExit", {right - 95, 6, 75, 24}, u"退出", GlyphKind::Cancel);
    FExitButton->OnClick = [this] { btnExitClick(); };

    // These follow the right edge when the window is resized. The synchronise button is left out
    // and keeps its place on the left.
    for (TWinControl* button :
         std::initializer_list<TWinControl*>{FOperationButton, FPackageButton, FSheetButton, FExitButton}) {
        button->SetAnchors(akTop | akRight);
    }
}

} // namespace qx
