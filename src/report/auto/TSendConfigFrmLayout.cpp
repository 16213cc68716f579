#include "report/auto/TSendConfigFrm.h"

#include "components/edit/TQXLabel.h"
#include "report/core/ReportKeys.h"
#include "report/dialogs/FormParts.h"

namespace qx {
namespace {

constexpr int FIRST_LINE_TOP = 20;
constexpr int LINE_PITCH = 30;
constexpr int LABEL_WIDTH = 140;
constexpr int LABEL_SPACING = 8;
constexpr int FIELD_LEFT = 176;
constexpr int FIELD_WIDTH = 300;

// Where two fields share a line.
constexpr int SHORT_FIELD_WIDTH = 104;
constexpr int SECOND_FIELD_LEFT = FIELD_LEFT + FIELD_WIDTH - SHORT_FIELD_WIDTH;
constexpr int SECOND_LABEL_WIDTH = 76;

constexpr int ACCOUNT_LENGTH = 100;

int LineTop(int line)
{
    return FIRST_LINE_TOP + line * LINE_PITCH;
}

FieldLayout OnLine(int line, std::string_view name, const char16_t* caption, std::string_view key)
{
    return {name, {FIELD_LEFT, LineTop(line), FIELD_WIDTH, 0}, caption, LABEL_WIDTH, key};
}

TQXLabeledEdit* AddRequiredEdit(TWinControl& parent, const FieldLayout& layout, TTextType type)
{
    TQXLabeledEdit* edit = AddLabeledEdit(parent, layout);
    edit->SetCanBeEmpty(false);
    edit->SetTextType(type);
    edit->TextFormat()->ContainsNumber = true;
    return edit;
}

void AcceptExtra(TQXLabeledEdit& edit, std::string_view characters)
{
    edit.TextFormat()->ContainsExtraChar = true;
    edit.TextFormat()->ExtraChar = characters;
}

void AcceptWords(TQXLabeledEdit& edit, std::string_view extraCharacters)
{
    edit.TextFormat()->ContainsLetter = true;
    edit.TextFormat()->ContainsChinese = true;
    AcceptExtra(edit, extraCharacters);
}

TQXLabeledEdit* AddAccountEdit(TWinControl& parent, const FieldLayout& layout, TTextType type,
                               std::string_view extraCharacters)
{
    TQXLabeledEdit* edit = AddRequiredEdit(parent, layout, type);
    edit->TextFormat()->SetMaxLength(ACCOUNT_LENGTH);
    AcceptWords(*edit, extraCharacters);
    return edit;
}

TQXLabeledComboBox* AddSwitchBox(TWinControl& parent, const FieldLayout& layout)
{
    TQXLabeledComboBox* box = AddCodeBox(parent, layout);
    box->SetShowType(stShowValue);
    box->SetCanBeEmpty(false);
    return box;
}

TQXLabeledEdit* AddRateEdit(TWinControl& parent, FieldLayout layout, bool isSecond)
{
    layout.Bounds.setWidth(SHORT_FIELD_WIDTH);
    if (isSecond) {
        layout.Bounds.moveLeft(SECOND_FIELD_LEFT);
        layout.LabelWidth = SECOND_LABEL_WIDTH;
    }
    TQXLabeledEdit* edit = AddLabeledEdit(parent, layout);
    edit->SetTextType(ttNumber);
    edit->TextFormat()->IntLength = 5;
    edit->TextFormat()->DecLength = 7;
    return edit;
}

// In line with the captions of the fields.
void AddLabel(TWinControl& parent, int line, std::string_view name, const char16_t* caption)
{
    auto* label = parent.ParentForm()->Add<TQXLabel>(name, &parent, {});
    label->SetAutoSize(false);
    label->SetAlignment(taRightJustify);
    label->SetBounds(FIELD_LEFT - LABEL_SPACING - LABEL_WIDTH, LineTop(line) + 2, LABEL_WIDTH, 20);
    label->SetCaption(caption);
}

TQXCheckBox* AddCheckedBox(TWinControl& parent, int left, int line, std::string_view name, const char16_t* caption)
{
    auto* box =
        parent.ParentForm()->Add<TQXCheckBox>(name, &parent, {left, LineTop(line), SHORT_FIELD_WIDTH, 20}, caption);
    box->SetChecked(true);
    return box;
}

} // namespace

// The buttons come before the options in the tab order.
TSendConfigFrm::TSendConfigFrm(TComponent* owner) : TTemplateFrm(owner)
{
    SetCaption(u"衡审委报送配置");
    SetClientSize(529, 602);
    FPanel = AddPanel(*this, "Panel1", {}, alClient);
    LayOutCompany();
    LayOutServer();
    LayOutSchedule();
    LayOutButtons();
    LayOutOptions();
}

void TSendConfigFrm::LayOutCompany()
{
    using namespace config_key;
    TQXLabeledEdit* code = AddRequiredEdit(*FPanel, OnLine(0, "edCompanyCode", u"上报单位编码:", COMPANY_CODE), ttAny);
    code->TextFormat()->ContainsLetter = true;
    AcceptExtra(*code, {});
    FEdits.push_back({code, "单位编码不得为空"_gbk});

    TQXLabeledEdit* name =
        AddRequiredEdit(*FPanel, OnLine(1, "edCompanyName", u"上报单位名称:", COMPANY_NAME), ttString);
    name->TextFormat()->IntLength = 10;
    AcceptWords(*name, {});
    FEdits.push_back({name, "单位名称不得为空"_gbk});

    TQXLabeledEdit* version =
        AddRequiredEdit(*FPanel, OnLine(2, "edDataVersion", u"数据包版本号:", DATA_VERSION), ttAny);
    version->TextFormat()->DecLength = 4;
    FEdits.push_back({version, "数据版本号不得为空"_gbk});

    TQXLabeledEdit* limit = AddRequiredEdit(*FPanel, OnLine(3, "edLimit", u"金额筛选额度:", THRESHOLD), ttInteger);
    limit->TextFormat()->IntLength = 15;
    FEdits.push_back({limit, "金额筛选额度不得为空"_gbk});
}

void TSendConfigFrm::LayOutServer()
{
    using namespace config_key;
    TQXLabeledEdit* address = AddRequiredEdit(*FPanel, OnLine(4, "edIp", u"FTP服务器IP:", FTP_ADDRESS), ttString);
    AcceptExtra(*address, ".");
    FEdits.push_back({address, "服务器ip不得为空"_gbk});

    FEdits.push_back(
        {AddRequiredEdit(*FPanel, OnLine(5, "edPort", u"FTP端口号:", FTP_PORT), ttDigit), "服务器端口号不得为空"_gbk});
    FEdits.push_back({AddAccountEdit(*FPanel, OnLine(6, "edFtpDir", u"FTP工作目录:", FTP_DIRECTORY), ttAny, "-_.@"),
                      "服务器目录不得为空"_gbk});
    FEdits.push_back({AddAccountEdit(*FPanel, OnLine(7, "edUsername", u"用户名:", FTP_USER), ttString, "-_.@"),
                      "用户名不得为空"_gbk});

    TQXLabeledEdit* password =
        AddAccountEdit(*FPanel, OnLine(8, "edPassword", u"密码:", FTP_PASSWORD), ttString, "-_.@!");
    password->SetPasswordChar('*');
    FEdits.push_back({password, "密码不得为空"_gbk});
}

void TSendConfigFrm::LayOutSchedule()
{
    using namespace config_key;
    TQXDateTimeEdit* time = AddDateEdit(*FPanel, OnLine(9, "cbautoUploadTime", u"自动上传时间:", UPLOAD_TIME));
    time->SetDateType(dtTime);
    time->SetWidth(SHORT_FIELD_WIDTH);
    time->SetCanBeEmpty(false);
    FEdits.push_back({time, "上传时间不得为空"_gbk});

    FSwitches = {
        {AddSwitchBox(*FPanel, OnLine(10, "cbautoUploadDate", u"自动上传日期：", UPLOAD_DATE)), "SCUPLDAT", "01",
         "当前账务日期"_gbk, "02", "前一账务日期"_gbk},
        {AddSwitchBox(*FPanel, OnLine(11, "edIsAutoUpload", u"自动上报是否开启:", AUTOMATIC)), "SCAUTOUP", AUTOMATIC_ON,
         "开启"_gbk, AUTOMATIC_OFF, "关闭"_gbk},
        {AddSwitchBox(*FPanel, OnLine(12, "edIsRereport", u"是否自动补报:", MAKE_UP_MISSED)), "SCRERPRT", "0", "否"_gbk,
         "1", "是"_gbk},
    };
}

void TSendConfigFrm::LayOutButtons()
{
    TQXBitBtn* ok = AddGlyphButton(*FPanel, "btnOk", {276, 542, 90, 24}, u"确定[&O]", GlyphKind::Ok);
    ok->SetAnchors(akRight | akBottom);
    ok->OnClick = [this] { btnOkClick(); };
    TQXBitBtn* exit = AddGlyphButton(*FPanel, "btnExit", {386, 542, 90, 24}, u"退出[&X]", GlyphKind::Cancel);
    exit->SetAnchors(akRight | akBottom);
    exit->SetTabStop(false);
    exit->OnClick = [this] { btnExitClick(); };
}

void TSendConfigFrm::LayOutOptions()
{
    using namespace config_key;
    AddLabel(*FPanel, 13, "Label1", u"*生成文件类型：");
    FXmlBox = AddCheckedBox(*FPanel, FIELD_LEFT, 13, "cbXml", u"XML文件");
    FExcelBox = AddCheckedBox(*FPanel, FIELD_LEFT + SHORT_FIELD_WIDTH, 13, "cbExcel", u"EXCEL文件");

    FEdits.push_back({AddRateEdit(*FPanel, OnLine(15, "edUSD", u"美元汇率：", USD_RATE), false), {}});
    FEdits.push_back({AddRateEdit(*FPanel, OnLine(15, "edEUR", u"欧元汇率：", EUR_RATE), true), {}});
    FEdits.push_back({AddRateEdit(*FPanel, OnLine(16, "edJPY", u"日元汇率：", JPY_RATE), false), {}});
    FEdits.push_back({AddRateEdit(*FPanel, OnLine(16, "edHKD", u"港币汇率：", HKD_RATE), true), {}});

    AddLabel(*FPanel, 14, "Label2", u" 数据超限：");
    FOverLimitBox = AddCheckedBox(*FPanel, FIELD_LEFT, 14, "cbExceedLimt", u"启用");
}

} // namespace qx
