/*
 * Reads the FTP site out of the configuration, sends one report file over a session that the
 * caller provides, and words each failure.
 */
#include "report/core/Transfer.h"

#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "report/core/ReportKeys.h"

#include <charconv>

namespace qx {
namespace {

// The number that the text begins with, or 0 for the standard port. One too large stays a port that cannot be reached.
int PortNumber(std::string_view text)
{
    int port = 0;
    // Reading stops at the first character that is not a digit, and port keeps its 0 when there is
    // no number: "21x" gives 21, "" and "ftp" give 0, "99999999999" gives -1.
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), port);
    return read.ec == std::errc::result_out_of_range ? -1 : port;
}

} // namespace

FtpSite ReportSite(const QXProperty& config)
{
    return {.Host = config.GetValue(config_key::FTP_ADDRESS),
            .Port = PortNumber(TrimmedView(config.ValueView(config_key::FTP_PORT))),
            .User = config.GetValue(config_key::FTP_USER),
            .Password = config.GetValue(config_key::FTP_PASSWORD),
            .Directory = config.GetValue(config_key::FTP_DIRECTORY)};
}

FtpResult PutReportFile(FtpSession& session, const ReportFile& file)
{
    // A file without a workbook in memory is sent as it stands on disk. Otherwise the disk is
    // compared first, so the file is rewritten only when it differs.
    const bool isReplaced = file.Workbook && ReadFile(file.Path) != file.Workbook;
    // If the built content cannot be put back, nothing is sent, since the path may hold another
    // window's rows.
    if (isReplaced && !WriteFile(file.Path, *file.Workbook)) {
        return FtpResult::NotStored;
    }
    return session.PutFile(file.Path, file.Name);
}

QXString TransferFailureText(FtpResult result)
{
    switch (result) {
    case FtpResult::NoLibrary:
        return "初始化wininet.lib失败"_gbk;
    case FtpResult::NoConnection:
        return "连接FTP服务器失败！"_gbk;
    case FtpResult::LoginRefused:
        return "FTP服务器拒绝了登录，请检查数据上报配置中的FTP用户名和密码！"_gbk;
    case FtpResult::NoDirectory:
        return "改变FTP服务器的工作目录失败！"_gbk;
    // NotStored also covers a local file that PutReportFile could not rewrite.
    case FtpResult::NotStored:
    case FtpResult::Refused:
        return "文件上传失败！"_gbk;
    case FtpResult::Ok:
        break;
    }
    return {};
}

} // namespace qx
