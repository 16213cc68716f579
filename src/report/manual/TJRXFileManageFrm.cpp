/*
 * Lists report files that match the filters and shows the package text of one checked file. Both
 * the query and the copying of a package run on a worker, which leaves its result in a member;
 * OnThreadEnd then tells the two tasks apart by number and shows the result. FQuerying covers
 * both, so only one of them runs at a time. The list owns the records, and a package is read
 * straight from its record, so the list must not change while that task runs.
 */
#include "report/manual/TJRXFileManageFrm.h"

#include "common/CodeToName.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "components/list/rows/ItemState.h"
#include "host/comm/Requests.h"
#include "platform/ui/model/Application.h"
#include "report/core/ReportKeys.h"
#include "report/core/TaskFailure.h"
#include "report/dialogs/ListQuery.h"
#include "report/dialogs/TShowXMLFrm.h"

namespace qx {
namespace {

constexpr std::string_view QUERYING = "YQMRA01";
// The numbers by which the window's tasks tell their ends.
constexpr int QUERY_TASK = 0;
// RunThread takes these as text and OnThreadEnd gets them back as numbers: "1" returns as 1 and
// leads to ShowPackage.
constexpr int VIEW_TASK = 1;

// Made anew for setting up, fetching and showing, so that the columns and the records agree. The
// package text has no column, but Button1Click finds it in the record.
ListQuery FileQuery()
{
    return {exchange::QUERY_FILES.Code,
            exchange::QUERY_FILES.Request,
            exchange::QUERY_FILES.Reply,
            {
                {u"数据文件唯一标识", 150, file_key::ID},
                {u"数据包类型代码", 120, file_key::DATA_TYPE},
                {u"上报单位编码", 150, file_key::COMPANY_CODE},
                {u"数据包版本号", 90, file_key::DATA_VERSION},
                {u"数据日期", 100, file_key::DATA_DATE},
                {u"文件名称", 100, file_key::NAME},
                {u"文件类型", 100, file_key::FILE_TYPE, "SCFILTYP"},
                {u"上报标志", 100, file_key::UPLOAD_STATE, "SCUPLFLG"},
                {u"上报时间", 100, file_key::UPLOAD_TIME},
                {u"上报操作用户", 100, "UPLUSR"},
            }};
}

} // namespace

TJRXFileManageFrm::TJRXFileManageFrm(TComponent* owner) : QueryForm(owner)
{
    SetCaption(u"衡审委上报文件管理");
    SetClientSize(942, 566);
    FPanel = AddPanel(*this, "Panel1", {}, alClient);
    LayOutFilters();
    LayOutResults();
}

void TJRXFileManageFrm::LayOutFilters()
{
    AddTitle(*FPanel, "tlFilters", {46, 10}, u"请在此处输入查询条件", GlyphKind::Search);
    FFileTypeFilter = AddCodeBox(*FPanel, {"edFileType", {120, 50, 121, 0}, u"文件类型：", 70, file_key::FILE_TYPE});
    FFileTypeFilter->SetShowType(stShowValue);
    AddDateEdit(*FPanel, {"edDataDate", {385, 50, 105, 0}, u"数据所属日期:", 98, file_key::DATA_DATE});
    FStateFilter = AddCodeBox(*FPanel, {"cbUpType", {635, 50, 121, 0}, u"上报类型：", 70, file_key::UPLOAD_STATE});
    FStateFilter->SetShowType(stShowValue);
    FQueryButton = AddGlyphButton(*FPanel, "btnQuery", {832, 48, 90, 24}, u"查询[&Q]", GlyphKind::Search);
    FQueryButton->OnClick = [this] { btnQueryClick(); };
}

void TJRXFileManageFrm::LayOutResults()
{
    AddTitle(*FPanel, "tlFiles", {46, 92}, u"文件列表", GlyphKind::Document);
    FResultList = Add<TQXListView>("lvResult", FPanel, {20, 122, 902, 382});
    FResultList->SetCheckboxes(true);
    FileQuery().SetUp(*FResultList);

    FViewButton = Add<TButton>("Button1", FPanel, {722, 512, 90, 24}, u"查询报文");
    FViewButton->OnClick = [this] { Button1Click(); };
    TQXBitBtn* exit = AddGlyphButton(*FPanel, "btnExit", {832, 512, 90, 24}, u"退出[&X]", GlyphKind::Cancel);
    exit->OnClick = [this] { btnExitClick(); };
}

// The filters offer the codes of the same parameters that FileQuery names for the file type and
// upload state columns.
void TJRXFileManageFrm::Construct()
{
    QueryForm::Construct();
    FillFromParameter(*FFileTypeFilter, "SCFILTYP");
    FillFromParameter(*FStateFilter, "SCUPLFLG");
}

void TJRXFileManageFrm::btnQueryClick()
{
    if (InputIsValid(*this)) {
        doQuery();
    }
}

void TJRXFileManageFrm::doQuery()
{
    // Also true while a package is being copied. Clearing the list then would take away the record
    // whose text the worker is reading.
    if (FQuerying) {
        return;
    }
    FResultList->Clear();
    SetQuerying(true);
    SetStatusText(QUERYING);
    // Emptied before the task starts, so that a failed query cannot show the files or the memory
    // message of an earlier one.
    FFiles.reset();
    FQueryTooLarge = false;
    // The filter is gathered while the lambda is made, before the worker starts, so the task
    // itself does not touch the controls.
    RunThread(
        WM_TASKDONE,
        [this, filter = FilledFields(*FPanel)](TProcessThread&) {
            try {
                FFiles = FileQuery().Fetch(filter);
            } catch (const std::bad_alloc&) {
                // Noted apart from FFiles, which is empty after a failed request as well and could
                // not tell the two cases apart.
                FQueryTooLarge = true; // every file with its whole package, after a busy week
            }
        },
        std::to_string(QUERY_TASK));
}

void TJRXFileManageFrm::OnThreadEnd(int taskId)
{
    // Done first for both tasks, since ShowPackage returns only after its modal viewer has closed
    // and the buttons would stay disabled until then.
    SetQuerying(false);
    if (taskId == VIEW_TASK) {
        ShowPackage();
        return;
    }
    // Leaves FFiles empty, so the window does not hold on to the records beside the list.
    std::optional<QXPropertyVector> files = std::exchange(FFiles, std::nullopt);
    if (!files) {
        // In place of the request's own box: what the clerk can do when the files found do not fit into memory.
        if (FQueryTooLarge) {
            ShowErrorMessage(
                GetMappedText("查询到的文件太多，内存容纳不下。请选择数据所属日期等条件，缩小范围后再查询"_gbk));
        }
        ShowErrorMessage(GetMappedText("查询失败"_gbk));
        return;
    }
    FileQuery().Show(std::move(*files), *FResultList);
    SetStatusText({});
}

// Keeps the flag and the two buttons in step. The flag is still tested by itself in doQuery and
// Button1Click, which therefore do not depend on the buttons' state.
void TJRXFileManageFrm::SetQuerying(bool querying)
{
    FQuerying = querying;
    FQueryButton->SetEnabled(!querying);
    FViewButton->SetEnabled(!querying);
}

// The package is read where the list keeps it and copied once, for the viewer. A busy day's package has millions of
// lines, so the copy and the search for its lines are made on a worker, while the window, its list unchanged since
// nothing can query meanwhile, goes on answering.
void TJRXFileManageFrm::Button1Click()
{
    // Checked rows count here, not the selected one. With none checked nothing happens; with two
    // or more the user is asked to choose one.
    const std::vector<TListItem*> checked = RowsInState(FResultList->Items(), TQXItemState::Checked);
    if (checked.size() > 1) {
        ShowErrorMessage(GetMappedText("只能选择一条记录"_gbk));
    } else if (checked.size() == 1 && !FQuerying) {
        SetQuerying(true);
        FPackage.reset();
        FPackageFailure.clear();
        // A view into the list's record, not a copy. It stays good because SetQuerying(true) above
        // keeps doQuery from clearing the list until OnThreadEnd.
        const std::string_view text = FResultList->RecordOf(*checked.front()).ValueView(file_key::PACKAGE_TEXT);
        RunThread(
            WM_TASKDONE,
            [this, text](TProcessThread&) {
                try {
                    FPackage.emplace(std::string(text));
                } catch (...) {
                    // Only kept here, as this runs on the worker; ShowPackage shows it. FPackage
                    // stays empty when the copy fails, which is how ShowPackage knows.
                    FPackageFailure = CurrentFailureReason();
                }
            },
            std::to_string(VIEW_TASK));
    }
}

void TJRXFileManageFrm::ShowPackage()
{
    std::optional<IndexedText> package = std::exchange(FPackage, std::nullopt);
    if (!package) {
        ShowErrorMessage(FPackageFailure);
        return;
    }
    StopTaskClock(); // the hourglass does not stay over the viewer
    const auto viewer = CreateForm<TShowXMLFrm>(&Application());
    // Moved, as the text may be very large and is not needed here afterwards.
    viewer->Memo1->Lines().Add(std::move(*package));
    viewer->ShowModal();
}

} // namespace qx
