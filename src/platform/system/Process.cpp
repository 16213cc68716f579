#include "platform/system/Process.h"

#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QVersionNumber>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace qx {

std::string ExecutablePath()
{
    std::error_code ignored;
    return AnsiPath(std::filesystem::read_symlink("/proc/self/exe", ignored));
}

std::string CurrentDirectory()
{
    std::error_code ignored;
    return AnsiPath(std::filesystem::current_path(ignored));
}

std::uint32_t CurrentThreadId()
{
    return gettid();
}

int GetLastError()
{
    return errno;
}

std::string SystemErrorText(int code)
{
    return strerrordesc_np(code) == nullptr ? std::string() : Utf8ToAnsi(std::system_category().message(code));
}

std::optional<SystemVersion> GetSystemVersion()
{
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::kernelVersion());
    if (version.isNull()) {
        return std::nullopt;
    }
    return SystemVersion{0, version.majorVersion(), version.minorVersion()};
}

// The claim is a socket with an abstract address: the kernel drops it however the process ends.
bool ClaimInstanceName(std::string_view name)
{
    const QByteArray key = "qx-instance-" + QByteArray::number(getuid()) + '-' +
                           QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex();
    sockaddr_un address{.sun_family = AF_UNIX};
    std::copy(key.begin(), key.end(), address.sun_path + 1);

    const int claim = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (claim < 0 || bind(claim, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return true; // a guard that cannot be set up must not keep the program from running
    }
    const bool taken = errno == EADDRINUSE;
    close(claim);
    return !taken;
}

} // namespace qx
