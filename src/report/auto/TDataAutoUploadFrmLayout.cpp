#include "report/auto/TDataAutoUploadFrm.h"

#include "report/dialogs/FormParts.h"

namespace qx {
namespace {

constexpr int TICK_MILLISECONDS = 60'000;

void SetUpList(TQXListView& list, const QString& sumFace)
{
    list.SetRowSelect(true);
    list.SetBackColor(clSilver);
    list.SetFontColor(clBlack);
    list.SetSumFont({.Name = sumFace, .Height = -11});
}

} // namespace

TDataAutoUploadFrm::TDataAutoUploadFrm(TComponent* owner) : TTemplateFrm(owner)
{
    SetCaption(u"衡审委数据自动上传");
    MoveTo(84, 125);
    SetClientSize(682, 567);
    FPanel = AddPanel(*this, "Panel1", {}, alClient);
    LayOutTaskList();
    LayOutButtons();
    LayOutLog();

    FUploadTimer = Add<TTimer>("tmUpload");
    FUploadTimer->SetEnabled(false);
    FUploadTimer->SetInterval(TICK_MILLISECONDS);
    FUploadTimer->OnTimer = [this] { tmUploadTimer(); };
}

void TDataAutoUploadFrm::LayOutTaskList()
{
    AddTitle(*FPanel, "QXTitle8", {44, 16}, u"自动上传记录", GlyphKind::Upload);
    FTaskList = Add<TQXListView>("lvTask", FPanel, {14, 41, 659, 256});
    SetUpList(*FTaskList, QStringLiteral("MS Sans Serif"));
    FTaskList->SetGridLines(true);
    FTaskList->SetLanguage(ltAnsi);
    FTaskList->Columns().Add(u"执行日期", 100);
    FTaskList->Columns().Add(u"执行时间", 100);
    FTaskList->Columns().Add(u"执行状态", 100);
    FTaskList->Columns().Add(u"错误消息", 250);
    FTaskList->Columns().Add(u"数据日期", 100);
}

void TDataAutoUploadFrm::LayOutButtons()
{
    TQXBitBtn* upload = AddGlyphButton(*FPanel, "btnUpload", {376, 500, 109, 22}, u"立即上载[&U]", GlyphKind::Upload);
    upload->OnClick = [this] { btnUploadClick(); };
    TQXBitBtn* exit = AddGlyphButton(*FPanel, "btnExit", {514, 500, 79, 22}, u"退出[&X]", GlyphKind::Cancel);
    exit->OnClick = [this] { btnExitClick(); };
}

void TDataAutoUploadFrm::LayOutLog()
{
    AddTitle(*FPanel, "QXTitle1", {44, 311}, u"日志", GlyphKind::Document);
    FLogList = Add<TQXListView>("lvInfo", FPanel, {16, 337, 657, 150});
    SetUpList(*FLogList, QStringLiteral("Tahoma"));
    FLogList->SetShowColumnHeaders(false);
    FLogList->Columns().Add(u"LOGTYP", 0);
    FLogList->Columns().Add(u"LOGINF", 850);
    FLogList->OnDblClick = [this] { lvInfoDblClick(); };
    FLogList->OnCustomDrawItem = [this](TListItem* item, TCustomDrawState, bool&) { lvInfoCustomDrawItem(*item); };
}

} // namespace qx
