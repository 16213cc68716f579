#include "report/auto/TSendConfigFrm.h"

#include "common/Messages.h"
#include "report/core/KnownName.h"
#include "report/core/ReportConfig.h"
#include "report/dialogs/FormParts.h"
#include "types/TException.h"

#include <algorithm>

namespace qx {
namespace {

constexpr char OVER_LIMIT_ON[] = "Y";
constexpr char OVER_LIMIT_OFF[] = "N";

// Without the blanks and control characters at its ends.
QXString EntryOf(const TControl& field)
{
    const std::string text = field.Text();
    const auto counts = [](unsigned char byte) { return byte > ' '; };
    const auto first = std::ranges::find_if(text, counts);
    return std::string(first, std::find_if(text.rbegin(), std::make_reverse_iterator(first), counts).base());
}

} // namespace

void TSendConfigFrm::InitForm()
{
    TTemplateFrm::InitForm();
    for (const Switch& box : FSwitches) {
        FillFromParameter(*box.Control, box.Parameter);
    }
    std::optional<QXProperty> config;
    TryExchange([&config] { config = LoadReportConfig(); });
    if (config) {
        ShowConfig(*config);
    } else {
        ShowDefaults();
    }
}

void TSendConfigFrm::ShowConfig(const QXProperty& config)
{
    for (const Edit& edit : FEdits) {
        edit.Control->SetText(config.ValueView(edit.Control->DataField()));
    }
    for (const Switch& box : FSwitches) {
        const bool isFirst = config.ValueView(box.Control->DataField()) == box.Code;
        box.Control->SetText(KnownName(isFirst ? box.Name : box.OtherName).Shown());
    }
    if (const std::string_view types = config.ValueView(config_key::FILE_TYPES);
        types == FILE_TYPE_PACKAGE || types == FILE_TYPE_SHEET || types == FILE_TYPES_BOTH) {
        FXmlBox->SetChecked(types != FILE_TYPE_SHEET);
        FExcelBox->SetChecked(types != FILE_TYPE_PACKAGE);
    }
    FOverLimitBox->SetChecked(config.ValueView(config_key::OVER_LIMIT) == OVER_LIMIT_ON);
}

// Whether to report automatically is left for the user to choose.
void TSendConfigFrm::ShowDefaults()
{
    const QXProperty defaults = {{config_key::DATA_VERSION, "1000"}, {config_key::THRESHOLD, "20000000"}};
    for (const Edit& edit : FEdits) {
        edit.Control->SetText(defaults.ValueView(edit.Control->DataField()));
    }
    for (const Switch& box : FSwitches) {
        if (box.Control->DataField() != config_key::AUTOMATIC) {
            box.Control->SetText(KnownName(box.Name).Shown());
        }
    }
}

void TSendConfigFrm::btnOkClick()
{
    if (CheckEntries() && SaveConfig()) {
        btnExitClick();
    }
}

bool TSendConfigFrm::CheckEntries()
{
    for (const Edit& edit : FEdits) {
        if (!edit.MissingText.empty() && EntryOf(*edit.Control).empty()) {
            ShowErrorMessage(GetMappedText(edit.MissingText));
            edit.Control->SetFocus();
            return false;
        }
    }
    if (!FXmlBox->Checked() && !FExcelBox->Checked()) {
        ShowErrorMessage(GetMappedText("生成文件类型至少需选择一种！"_gbk));
        return false;
    }
    return true;
}

bool TSendConfigFrm::SaveConfig()
{
    return TryExchange([this] { SaveReportConfig(EnteredConfig()); });
}

QXProperty TSendConfigFrm::EnteredConfig() const
{
    QXProperty config;
    for (const Edit& edit : FEdits) {
        config.SetValue(edit.Control->DataField(), EntryOf(*edit.Control));
    }
    for (const Switch& box : FSwitches) {
        const bool isFirst = KnownName(box.Name).Matches(EntryOf(*box.Control));
        config.SetValue(box.Control->DataField(), isFirst ? box.Code : box.OtherCode);
    }
    const char* oneType = FXmlBox->Checked() ? FILE_TYPE_PACKAGE : FILE_TYPE_SHEET;
    config.SetValue(config_key::FILE_TYPES, FXmlBox->Checked() && FExcelBox->Checked() ? FILE_TYPES_BOTH : oneType);
    config.SetValue(config_key::OVER_LIMIT, FOverLimitBox->Checked() ? OVER_LIMIT_ON : OVER_LIMIT_OFF);
    return config;
}

bool TSendConfigFrm::TryExchange(const std::function<void()>& exchange)
{
    try {
        exchange();
        return true;
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
        SetStatusText({});
        return false;
    }
}

} // namespace qx
