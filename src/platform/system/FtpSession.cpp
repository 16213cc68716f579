#include "platform/system/FtpSession.h"

#include "platform/system/Ascii.h"
#include "platform/system/IoFaults.h"
#include "platform/system/Paths.h"

#include <QByteArray>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The library writes what a request without a body learns (a size, whether the server resumes) as header lines, by
// default on the standard output.
size_t Discard(char* /*data*/, size_t size, size_t count, void* /*nothing*/)
{
    return size * count;
}

void SetProtocol(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, Discard);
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

bool IsSocket(int socket, std::uint64_t device, std::uint64_t inode)
{
    struct stat status {};
    return ::fstat(socket, &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

int NoteSocket(void* sockets, curl_socket_t socket, curlsocktype purpose)
{
    static_cast<FtpSession::Sockets*>(sockets)->Add(socket, purpose == CURLSOCKTYPE_ACCEPT);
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

CURLcode Perform(CURL* handle, FtpSession::Sockets& sockets)
{
    const CURLcode code = curl_easy_perform(handle);
    sockets.ForgetAccepted(); // closed by now, without the callback
    return code;
}

FtpResult EnterDirectory(CURL* handle, FtpSession::Sockets& sockets, const std::string& url)
{
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const CURLcode code = Perform(handle, sockets);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    if (code == CURLE_OK) {
        return FtpResult::Ok;
    }
    return code == CURLE_REMOTE_ACCESS_DENIED ? FtpResult::NoDirectory : FtpResult::NoConnection;
}

// SIZE of the file that the handle addresses. The library sends the type first.
RemoteFile AskSize(CURL* handle, FtpSession::Sockets& sockets)
{
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const CURLcode code = Perform(handle, sockets);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    if (code == CURLE_REMOTE_FILE_NOT_FOUND) {
        return {.State = RemoteState::Missing};
    }
    curl_off_t size = -1;
    if (code != CURLE_OK || curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK ||
        size < 0) {
        return {};
    }
    return {.State = RemoteState::Held, .Size = static_cast<std::uintmax_t>(size)};
}

// The local file beside the bytes that the server sends, one piece of each at a time.
struct Reading {
    std::FILE* Local = nullptr;
    std::vector<char> Piece;
    bool Differs = false;
    bool HasLocalFailed = false;
};

size_t CompareRead(char* data, size_t size, size_t count, void* reading)
{
    Reading& read = *static_cast<Reading*>(reading);
    const size_t length = size * count;
    read.Piece.resize(length);
    const size_t localLength = std::fread(read.Piece.data(), 1, length, read.Local);
    if (localLength < length && std::ferror(read.Local)) {
        read.HasLocalFailed = true;
        return 0;
    }
    if (localLength < length || std::memcmp(read.Piece.data(), data, length) != 0) {
        read.Differs = true;
        return 0; // the library ends the transfer
    }
    return length;
}

// RETR of the file that the handle addresses, with the local file open at its start.
Comparison ReadBack(CURL* handle, FtpSession::Sockets& sockets, std::FILE* local)
{
    Reading reading{.Local = local};
    // The size has been asked, and every byte that the server sends counts, whatever size it announces.
    curl_easy_setopt(handle, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CompareRead);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reading);
    const CURLcode code = Perform(handle, sockets);
    curl_easy_setopt(handle, CURLOPT_IGNORE_CONTENT_LENGTH, 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, nullptr);
    if (reading.HasLocalFailed) {
        return Comparison::Unknown;
    }
    if (reading.Differs) {
        return Comparison::Differs;
    }
    if (code != CURLE_OK) {
        return Comparison::Unknown;
    }
    if (std::fgetc(local) != EOF) {
        return Comparison::Differs; // the server's file is shorter
    }
    return std::ferror(local) ? Comparison::Unknown : Comparison::Same;
}

} // namespace

void FtpSession::Close::operator()(void* handle) const
{
    curl_easy_cleanup(handle);
}

void FtpSession::Sockets::Add(int socket, bool isAccepted)
{
    struct stat status {};
    if (::fstat(socket, &status) != 0) {
        return;
    }
    const std::scoped_lock lock(FMutex);
    FOpen.insert_or_assign(socket, Identity{.Device = status.st_dev, .Inode = status.st_ino, .IsAccepted = isAccepted});
}

void FtpSession::Sockets::Remove(int socket)
{
    const std::scoped_lock lock(FMutex);
    FOpen.erase(socket);
}

void FtpSession::Sockets::ForgetAccepted()
{
    const std::scoped_lock lock(FMutex);
    std::erase_if(FOpen, [](const auto& noted) { return noted.second.IsAccepted; });
}

void FtpSession::Sockets::CutEnded()
{
    const std::scoped_lock lock(FMutex);
    for (const auto& [socket, identity] : FOpen) {
        pollfd ready{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
        if (!IsSocket(socket, identity.Device, identity.Inode) || ::poll(&ready, 1, 0) <= 0) {
            continue;
        }
        // The library takes a connection that still has bytes to read for one that lives.
        std::array<char, 512> said{};
        while (::recv(socket, said.data(), said.size(), MSG_DONTWAIT) > 0) {
        }
        ::shutdown(socket, SHUT_RDWR);
    }
}

void FtpSession::Sockets::ShutDownAll()
{
    const std::scoped_lock lock(FMutex);
    for (const auto& [socket, identity] : FOpen) {
        // The copy holds whatever socket has the number now, so that it is the one that is checked and cut, even
        // if the library closes the number meanwhile and another thread opens it again.
        const int copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) {
            continue;
        }
        if (IsSocket(copy, identity.Device, identity.Inode)) {
            ::shutdown(copy, SHUT_RDWR);
        }
        ::close(copy);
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
    if (!AllowIo(IoStep::FtpCommand)) {
        return FtpResult::NoConnection;
    }
    const FtpResult result = EnterDirectory(handle.get(), FSockets, FDirectoryUrl);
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

bool FtpSession::MayGoOut(std::string_view remoteName)
{
    // Between requests only a server that ends the connection speaks, as with "421 Timeout." after a silence. The
    // library would read that as the answer to the next request; cut, the connection is made again instead.
    FSockets.CutEnded();
    if (AllowIo(IoStep::FtpCommand, remoteName)) {
        return true;
    }
    // The library finds the connection dead and makes it again for the next request.
    FSockets.ShutDownAll();
    return false;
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
    if (!file || !MayGoOut(remoteName)) {
        return FtpResult::NotStored;
    }

    CURL* handle = FHandle.get();
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READDATA, file.get());
    // Told the size, the library takes a read that ends early as a failure.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    const CURLcode code = Perform(handle, FSockets);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(handle, CURLOPT_READDATA, nullptr);
    return code == CURLE_OK ? FtpResult::Ok : FtpResult::NotStored;
}

RemoteFile FtpSession::Stat(std::string_view remoteName)
{
    if (!Address(remoteName) || !MayGoOut(remoteName)) {
        return {};
    }
    return AskSize(FHandle.get(), FSockets);
}

Comparison FtpSession::CompareWithLocal(std::string_view remoteName, std::string_view localPath)
{
    if (!Address(remoteName)) {
        return Comparison::Unknown;
    }
    const std::filesystem::path path = NativePath(localPath);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::unique_ptr<std::FILE, CloseFile> file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file || !MayGoOut(remoteName)) {
        return Comparison::Unknown;
    }
    const RemoteFile held = AskSize(FHandle.get(), FSockets);
    if (held.State == RemoteState::Missing) {
        return Comparison::Missing;
    }
    if (held.State == RemoteState::Held && held.Size != size) {
        return Comparison::Differs;
    }
    return ReadBack(FHandle.get(), FSockets, file.get());
}

Removal FtpSession::RemoveRemote(std::string_view remoteName)
{
    if (!Address(remoteName) || !MayGoOut(remoteName)) {
        return Removal::Unknown;
    }
    CURL* handle = FHandle.get();
    const std::string command = "DELE " + std::string(remoteName);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(
        curl_slist_append(nullptr, command.c_str()), curl_slist_free_all);
    if (!commands) {
        return Removal::Unknown;
    }
    // After the transfer, that is after the change of directory that a connection made again begins with; on the
    // directory, so that nothing but the deletion is asked of the file.
    curl_easy_setopt(handle, CURLOPT_URL, FDirectoryUrl.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, commands.get());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const CURLcode code = Perform(handle, FSockets);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
    switch (code) {
    case CURLE_OK:
        return Removal::Removed;
    case CURLE_QUOTE_ERROR:
        return Removal::Refused;
    default:
        return Removal::Unknown;
    }
}

} // namespace qx
