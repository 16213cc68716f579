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
