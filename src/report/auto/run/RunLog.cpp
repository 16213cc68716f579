/*
 * Sends the texts of a run to its listener and keeps one error text for the row. The ways of
 * setting that text differ: FailureText replaces it, NamedFailure yields to an earlier failure,
 * Waiting appends to it and Remark fills it only when empty. GBK parts are mapped here, while
 * names are joined in as they come.
 */
#include "report/auto/run/RunLog.h"

#include "common/Translation.h"
#include "platform/system/CodePage.h"

#include <array>

namespace qx {

void RunLog::Message(std::string_view gbkText) const
{
    FListener.WriteLog(LOG_MESSAGE, GetMappedText(gbkText), true);
}

void RunLog::NamedMessage(std::string_view gbkBefore, const QXString& name, std::string_view gbkAfter) const
{
    FListener.WriteLog(LOG_MESSAGE, GetMappedText(gbkBefore) + name + GetMappedText(gbkAfter), true);
}

void RunLog::Error(std::string_view gbkText) const
{
    FListener.WriteLog(LOG_ERROR, GetMappedText(gbkText), true);
}

void RunLog::FileDelivered(const QXString& name) const
{
    FListener.WriteLog(LOG_MESSAGE, GetMappedText("文件:"_gbk) + name + GetMappedText("成功上传FTP"_gbk), true);
}

void RunLog::FileDropped(const QXString& name) const
{
    FListener.WriteLog(LOG_MESSAGE,
                       GetMappedText("文件:"_gbk) + name + GetMappedText("所报数据已另行上报，不再上传"_gbk), true);
}

void RunLog::FileFailure(const QXString& name, std::string_view gbkText)
{
    NamedFailure("文件:"_gbk, name, gbkText);
}

void RunLog::NamedFailure(std::string_view gbkBefore, const QXString& name, std::string_view gbkAfter)
{
    const QXString text = GetMappedText(gbkBefore) + name + GetMappedText(gbkAfter);
    // Tests the flag and not the text, so a remark or a list of waiting files gives way to the
    // first failure. After FailureText with "A", a named failure "B" is logged but the row keeps
    // "A".
    if (!FHasFailed) {
        FErrorText = text;
    }
    FHasFailed = true;
    FListener.WriteLog(LOG_ERROR, text, true);
}

void RunLog::Waiting(const std::vector<WaitingFile>& files)
{
    // One list for each stage, indexed by its enum value. A fourth stage would make at() throw
    // until the array grows, and would need its own heading below.
    std::array<QXStringVector, 3> byStage;
    for (const WaitingFile& file : files) {
        FListener.WriteLog(LOG_ERROR, GetMappedText("文件:"_gbk) + file.Name + GetMappedText(file.GbkText), true);
        byStage.at(static_cast<std::size_t>(file.Stage)).push_back(file.Name);
    }
    const auto add = [this](const QXStringVector& names, std::string_view gbkHeading) {
        if (!names.empty()) {
            const QXString list = GetMappedText(gbkHeading) + names.Join(GetMappedText("、"_gbk));
            // A failure stays in front: "A" with files f1 and f2 of one stage becomes "A", a
            // blank, the heading and "f1、f2".
            FErrorText = FErrorText.empty() ? list : QXString(FErrorText + " " + list);
        }
    };
    add(byStage[static_cast<std::size_t>(DeliveryStage::ToPut)], "待下次上报："_gbk);
    add(byStage[static_cast<std::size_t>(DeliveryStage::ToStore)], "已上传、待下次登记："_gbk);
    add(byStage[static_cast<std::size_t>(DeliveryStage::ToMark)], "已上传并登记、待下次修改上报状态："_gbk);
}

void RunLog::Failure(std::string_view gbkText)
{
    // Mapped here and not again in FailureText, so a text that is mapped already must go there
    // directly.
    FailureText(GetMappedText(gbkText));
}

void RunLog::FailureText(const QXString& text)
{
    FErrorText = text;
    FHasFailed = true;
    FListener.WriteLog(LOG_ERROR, FErrorText, true);
}

void RunLog::Remark(std::string_view gbkText)
{
    if (FErrorText.empty()) {
        FErrorText = GetMappedText(gbkText);
    }
}

} // namespace qx
