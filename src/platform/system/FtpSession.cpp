#include "platform/system/FtpSession.h"

#include "platform/system/Ascii.h"
#include "platform/system/Paths.h"

#include <QByteArray>
#include <curl/curl.h>

#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace qx {
namespace {

constexpr int HIGHEST_PORT = 65535;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool StartLibrary()
{
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

// The server would take whatever follows a line break as a further command.
bool FitsInCommand(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsHost(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '-' || c == '_' || c == ':';
    });
}

bool CanLogIn(const FtpSite& site)
{
    return IsHost(site.Host) && site.Port >= 0 && site.Port <= HIGHEST_PORT && FitsInCommand(site.User) &&
           FitsInCommand(site.Password);
}

std::string UrlEscaped(std::string_view text)
{
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

std::string DirectoryUrl(const FtpSite& site)
{
    // In brackets a text with a colon is an IPv6 address or an error, never a host with a port.
    const bool hasColon = site.Host.find(':') != std::string::npos;
    const std::string server = "ftp://" + (hasColon ? '[' + site.Host + ']' : site.Host) + '/';
    return site.Directory.empty() ? server : server + UrlEscaped(site.Directory) + '/';
}

void SetProtocol(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(handle, CURLOPT_FTP_USE_EPRT, 0L);
    curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
}

// Asked by the library several times a second, also while the server is silent.
int GoOnUnlessStopped(void* stop, curl_off_t /*total*/, curl_off_t /*now*/, curl_off_t /*upTotal*/, curl_off_t /*up*/)
{
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

int NoteSocket(void* sockets, curl_socket_t socket, curlsocktype /*purpose*/)
{
    static_cast<FtpSession::Sockets*>(sockets)->Add(socket);
    return CURL_SOCKOPT_OK;
}

int CloseSocket(void* sockets, curl_socket_t socket)
{
    static_cast<FtpSession::Sockets*>(sockets)->Remove(socket);
    return ::close(socket);
}

// A silent server leaves the library waiting up to a second before it looks at the stop again, so the stop also
// cuts every connection of the session.
void SetStop(CURL* handle, std::stop_token& stop, FtpSession::Sockets& sockets)
{
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, GoOnUnlessStopped);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, NoteSocket);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, &sockets);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, &sockets);
}

void SetPatience(CURL* handle, std::chrono::seconds patience)
{
    const long seconds = patience.count();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(std::chrono::milliseconds(patience).count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, seconds);
}

void SetLogin(CURL* handle, const FtpSite& site)
{
    curl_easy_setopt(handle, CURLOPT_PORT, static_cast<long>(site.Port));
    if (!site.User.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, site.User.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, site.Password.c_str());
    }
}

FtpResult EnterDirectory(CURL* handle, const std::string& url)
{
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    if (code == CURLE_OK) {
        return FtpResult::Ok;
    }
    return code == CURLE_REMOTE_ACCESS_DENIED ? FtpResult::NoDirectory : FtpResult::NoConnection;
}

} // namespace

void FtpSession::Close::operator()(void* handle) const
{
    curl_easy_cleanup(handle);
}

void FtpSession::Sockets::Add(int socket)
{
    const std::scoped_lock lock(FMutex);
    FOpen.insert(socket);
}

void FtpSession::Sockets::Remove(int socket)
{
    const std::scoped_lock lock(FMutex);
    FOpen.erase(socket);
}

void FtpSession::Sockets::ShutDownAll()
{
    const std::scoped_lock lock(FMutex);
    for (const int socket : FOpen) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

FtpSession::FtpSession(std::chrono::seconds patience, std::stop_token stop)
    : FPatience(patience), FStop(std::move(stop)), FOnStop(FStop, [this] { FSockets.ShutDownAll(); })
{
}

FtpResult FtpSession::Open(const FtpSite& site)
{
    FHandle.reset();
    std::unique_ptr<void, Close> handle(StartLibrary() ? curl_easy_init() : nullptr);
    if (!handle) {
        return FtpResult::NoLibrary;
    }
    if (!CanLogIn(site)) {
        return FtpResult::NoConnection;
    }
    if (std::ranges::any_of(site.Directory, IsAsciiControl)) {
        return FtpResult::NoDirectory;
    }

    SetProtocol(handle.get());
    SetStop(handle.get(), FStop, FSockets);
    SetPatience(handle.get(), FPatience);
    SetLogin(handle.get(), site);
    FDirectoryUrl = DirectoryUrl(site);
    const FtpResult result = EnterDirectory(handle.get(), FDirectoryUrl);
    if (result == FtpResult::Ok) {
        FHandle = std::move(handle);
    }
    return result;
}

bool FtpSession::Address(std::string_view remoteName)
{
    if (!FHandle || FStop.stop_requested() || remoteName.empty() || remoteName.find('/') != std::string_view::npos ||
        !FitsInCommand(remoteName)) {
        return false;
    }
    curl_easy_setopt(FHandle.get(), CURLOPT_URL, (FDirectoryUrl + UrlEscaped(remoteName)).c_str());
    return true;
}

FtpResult FtpSession::PutFile(std::string_view localPath, std::string_view remoteName)
{
    if (!Address(remoteName)) {
        return FtpResult::NotStored;
    }
    const std::filesystem::path path = NativePath(localPath);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::unique_ptr<std::FILE, CloseFile> file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return FtpResult::NotStored;
    }

    CURL* handle = FHandle.get();
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READDATA, file.get());
    // Told the size, the library takes a read that ends early as a failure.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(handle, CURLOPT_READDATA, nullptr);
    return code == CURLE_OK ? FtpResult::Ok : FtpResult::NotStored;
}

std::optional<std::uintmax_t> FtpSession::RemoteSize(std::string_view remoteName)
{
    if (!Address(remoteName)) {
        return std::nullopt;
    }
    CURL* handle = FHandle.get();
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_off_t size = -1;
    if (code != CURLE_OK || curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK ||
        size < 0) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(size);
}

bool FtpSession::RemoveRemote(std::string_view remoteName)
{
    if (!Address(remoteName)) {
        return false;
    }
    CURL* handle = FHandle.get();
    const std::string command = "DELE " + std::string(remoteName);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(curl_slist_append(nullptr, command.c_str()),
                                                                         curl_slist_free_all);
    // On the directory, so that nothing but the deletion is asked of the file.
    curl_easy_setopt(handle, CURLOPT_URL, FDirectoryUrl.c_str());
    curl_easy_setopt(handle, CURLOPT_QUOTE, commands.get());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(handle, CURLOPT_QUOTE, nullptr);
    return commands && code == CURLE_OK;
}

} // namespace qx
