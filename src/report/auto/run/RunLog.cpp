#include "report/auto/run/RunLog.h"

#include "common/Translation.h"
#include "platform/system/CodePage.h"

namespace qx {

void RunLog::Message(std::string_view gbkText) const
{
    FListener.WriteLog(LOG_MESSAGE, GetMappedText(gbkText), true);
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
    FErrorText = GetMappedText("文件:"_gbk) + name + GetMappedText(gbkText);
    FListener.WriteLog(LOG_ERROR, FErrorText, true);
}

void RunLog::Waiting(const QXStringVector& names)
{
    if (names.empty()) {
        return;
    }
    for (const QXString& name : names) {
        FListener.WriteLog(LOG_ERROR, GetMappedText("文件:"_gbk) + name + GetMappedText("等待下次上报"_gbk), true);
    }
    const QXString list = GetMappedText("待下次上报："_gbk) + names.Join(GetMappedText("、"_gbk));
    FErrorText = FErrorText.empty() ? list : QXString(FErrorText + " " + list);
}

void RunLog::Failure(std::string_view gbkText)
{
    FErrorText = GetMappedText(gbkText);
    Error(gbkText);
}

void RunLog::Remark(std::string_view gbkText)
{
    if (FErrorText.empty()) {
        FErrorText = GetMappedText(gbkText);
    }
}

} // namespace qx
