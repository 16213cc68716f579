/*
 * Turns the exception being handled into text for the user, and sets such a reason into the
 * failure sentences.
 */
#include "report/core/TaskFailure.h"

#include "common/Translation.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "types/TException.h"

#include <new>
#include <system_error>

namespace qx {

QXString CurrentFailureReason()
{
    // The order of the handlers matters: bad_alloc and system_error derive from std::exception and
    // would lose their own texts if it came first.
    try {
        // Throws the current exception again to learn its type; with none being handled, this
        // would end the program.
        throw;
    } catch (const std::bad_alloc&) {
        return GetMappedText("内存不足"_gbk);
    } catch (const std::system_error& error) {
        return GetMappedText("系统资源不足（"_gbk) + error.what() + GetMappedText("）"_gbk);
    } catch (const Exception& error) {
        return error.Message;
    } catch (const TException& error) {
        return error.Message;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return GetMappedText("意外错误"_gbk);
    }
}

QXString WithReason(std::string_view gbkText, const QXString& reason)
{
    return GetMappedText(gbkText) + GetMappedText("："_gbk) + reason;
}

QXString TaskBrokenText(const QXString& reason)
{
    return GetMappedText("上报任务意外中止（"_gbk) + reason + GetMappedText("），未完成的文件将随下次上报发送"_gbk);
}

} // namespace qx
