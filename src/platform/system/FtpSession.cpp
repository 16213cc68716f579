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
    switch (code) {
    case CURLE_OK:
        return FtpResult::Ok;
    case CURLE_LOGIN_DENIED:
        return FtpResult::LoginRefused;
    case CURLE_REMOTE_ACCESS_DENIED:
        return FtpResult::NoDirectory;
    default:
        return FtpResult::NoConnection;
    }
}

// The server's replies reach the library's header function, a line at a time. A request's replies are few and short;
// only a server that talks without end could fill more than this, and then only the latest lines count.
constexpr std::size_t MOST_REPLY_BYTES = 64 * 1024;

size_t NoteReply(char* data, size_t size, size_t count, void* replies)
{
    auto& text = *static_cast<std::string*>(replies);
    const size_t length = size * count;
    if (text.size() + length > MOST_REPLY_BYTES) {
        text.erase(0, std::min(text.size(), text.size() + length - MOST_REPLY_BYTES));
    }
    text.append(data, std::min(length, MOST_REPLY_BYTES));
    return length;
}

std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// "213 " and the like: the line that ends a reply.
bool IsLastReplyLine(std::string_view line)
{
    return line.size() >= 4 && IsAsciiDigit(line[0]) && IsAsciiDigit(line[1]) && IsAsciiDigit(line[2]) &&
           line[3] == ' ';
}

// The lines of the last whole reply in what the server said; its last line gives its code.
std::vector<std::string> LastReplyOf(std::string_view replies)
{
    const std::vector<std::string_view> lines = LinesOf(replies);
    auto last = std::find_if(lines.rbegin(), lines.rend(), IsLastReplyLine);
    if (last == lines.rend()) {
        return {};
    }
    auto first = std::find_if(std::next(last), lines.rend(), IsLastReplyLine);
    std::vector<std::string> reply;
    for (auto line = first.base(); line != last.base(); ++line) {
        reply.emplace_back(*line);
    }
    return reply;
}

int ReplyCode(const std::vector<std::string>& reply)
{
    return reply.empty() ? 0 : (reply.back()[0] - '0') * 100 + (reply.back()[1] - '0') * 10 + (reply.back()[2] - '0');
}

// A size is decimal digits and nothing else, and fits the type; anything else is no answer.
std::optional<std::uintmax_t> SizeOf(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::uintmax_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    const bool isDigits = !text.empty() && std::ranges::all_of(text, IsAsciiDigit);
    return isDigits && error == std::errc() && end == text.data() + text.size() ? std::optional(size) : std::nullopt;
}

bool IsFactName(std::string_view fact, std::string_view name)
{
    return fact.size() == name.size() &&
           std::ranges::equal(fact, name, [](char a, char b) { return static_cast<char>(a | 0x20) == b; });
}

// The size of the file that an MLST entry tells of: " type=file;size=123;modify=…; name". Nothing for an entry of
// another type, such as a directory.
std::optional<std::uintmax_t> EntrySizeOf(const std::vector<std::string>& reply)
{
    for (const std::string& line : reply) {
        if (!line.starts_with(' ')) {
            continue;
        }
        const std::string_view facts = std::string_view(line).substr(1, line.find(' ', 1) - 1);
        std::optional<std::uintmax_t> size;
        bool isFile = true;
        for (std::size_t at = 0; at < facts.size();) {
            const std::size_t end = std::min(facts.find(';', at), facts.size());
            const std::string_view fact = facts.substr(at, end - at);
            const std::size_t equals = std::min(fact.find('='), fact.size());
            const std::string_view value = fact.substr(std::min(equals + 1, fact.size()));
            if (IsFactName(fact.substr(0, equals), "size")) {
                size = SizeOf(value);
            } else if (IsFactName(fact.substr(0, equals), "type")) {
                isFile = IsFactName(value, "file");
            }
            at = end + 1;
        }
        return isFile ? size : std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string_view> Words(std::string_view line, std::size_t most)
{
    std::vector<std::string_view> words;
    while (words.size() + 1 < most) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            return words;
        }
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    const std::size_t start = line.find_first_not_of(' ');
    if (start != std::string_view::npos) {
        words.push_back(line.substr(start));
    }
    return words;
}

// A line of a directory's listing in either of the two forms that servers give: "-rw-r--r-- 1 owner group size
// month day time name" or "mm-dd-yy hh:mmAM size name". Directories and lines of other forms are not files.
std::optional<ListedFile> ListedFileOf(std::string_view line)
{
    constexpr std::size_t UNIX_WORDS = 9;
    constexpr std::size_t DOS_WORDS = 4;
    if (line.starts_with('-')) {
        const std::vector<std::string_view> words = Words(line, UNIX_WORDS);
        if (words.size() == UNIX_WORDS) {
            return ListedFile{.Name = std::string(words[8]), .Size = SizeOf(words[4])};
        }
        return std::nullopt;
    }
    const std::vector<std::string_view> words = Words(line, DOS_WORDS);
    if (words.size() == DOS_WORDS && !words[0].empty() && IsAsciiDigit(words[0][0]) && words[2] != "<DIR>") {
        return ListedFile{.Name = std::string(words[3]), .Size = SizeOf(words[2])};
    }
    return std::nullopt;
}

// A listing larger than this is not one of a report directory that can be read.
constexpr std::size_t MOST_LISTING_BYTES = 64 * 1024 * 1024;

size_t NoteListing(char* data, size_t size, size_t count, void* listing)
{
    auto& text = *static_cast<std::string*>(listing);
    const size_t length = size * count;
    if (text.size() + length > MOST_LISTING_BYTES) {
        return 0;
    }
    text.append(data, length);
    return length;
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
    curl_easy_setopt(handle.get(), CURLOPT_HEADERFUNCTION, NoteReply);
    curl_easy_setopt(handle.get(), CURLOPT_HEADERDATA, &FReplies);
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

int FtpSession::Perform()
{
    FReplies.clear();
    const CURLcode code = qx::Perform(FHandle.get(), FSockets);
    const std::vector<std::string> reply = LastReplyOf(FReplies);
    FLastReply = reply.empty() ? std::string() : reply.back();
    return code;
}

FtpResult FtpSession::PutFile(std::string_view localPath, std::string_view remoteName)
{
    FLastReply.clear();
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
    const int code = Perform();
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(handle, CURLOPT_READDATA, nullptr);
    if (code == CURLE_OK) {
        return FtpResult::Ok;
    }
    // An error of the server's own, such as a full disk, a quota or a size limit; 421 is a server that hangs up.
    constexpr int HANGS_UP = 421;
    const int replied = ReplyCode(LastReplyOf(FReplies));
    const bool isRefused = replied >= 400 && replied != HANGS_UP;
    return isRefused && !FStop.stop_requested() ? FtpResult::Refused : FtpResult::NotStored;
}

std::optional<std::vector<std::string>> FtpSession::Ask(std::string_view remoteName,
                                                        const std::vector<std::string>& commands)
{
    if (!FHandle || FStop.stop_requested() || !MayGoOut(remoteName)) {
        return std::nullopt;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // An asterisk lets the library go on when the server refuses the command, so that its reply can be read.
        const std::string command = (i + 1 == commands.size() ? "*" : "") + commands[i];
        curl_slist* longer = curl_slist_append(list.get(), command.c_str());
        if (longer == nullptr) {
            return std::nullopt;
        }
        (void)list.release();
        list.reset(longer);
    }
    CURL* handle = FHandle.get();
    // After the change of directory that a connection made again begins with; on the directory, so that nothing
    // but the commands is asked of any file.
    curl_easy_setopt(handle, CURLOPT_URL, FDirectoryUrl.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, list.get());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    const int code = Perform();
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
    if (code != CURLE_OK || FStop.stop_requested()) {
        return std::nullopt;
    }
    return LastReplyOf(FReplies);
}

// A server that is asked for a size in text mode may give the size of the file as text, or refuse.
FtpSession::SizeAnswer FtpSession::AskSize(std::string_view remoteName)
{
    constexpr int SIZE_GIVEN = 213;
    const std::optional<std::vector<std::string>> reply =
        Ask(remoteName, {"TYPE I", "SIZE " + std::string(remoteName)});
    if (!reply) {
        return {.IsAsked = false};
    }
    if (ReplyCode(*reply) != SIZE_GIVEN || reply->size() != 1) {
        return {};
    }
    return {.Size = SizeOf(std::string_view(reply->back()).substr(4))};
}

FtpSession::SizeAnswer FtpSession::AskEntrySize(std::string_view remoteName)
{
    constexpr int ENTRY_GIVEN = 250;
    const std::optional<std::vector<std::string>> reply = Ask(remoteName, {"MLST " + std::string(remoteName)});
    if (!reply) {
        return {.IsAsked = false};
    }
    return {.Size = ReplyCode(*reply) == ENTRY_GIVEN ? EntrySizeOf(*reply) : std::nullopt};
}

RemoteFile FtpSession::Stat(std::string_view remoteName)
{
    if (!Address(remoteName)) {
        return {};
    }
    // Each step asks only when the one before could ask and had no answer: a server that cannot be reached costs
    // one wait, not three.
    for (SizeAnswer (FtpSession::*ask)(std::string_view) : {&FtpSession::AskSize, &FtpSession::AskEntrySize}) {
        const SizeAnswer answer = (this->*ask)(remoteName);
        if (!answer.IsAsked) {
            return {};
        }
        if (answer.Size) {
            return {.State = RemoteState::Held, .Size = *answer.Size};
        }
    }
    const std::optional<std::vector<ListedFile>> listed = List(remoteName);
    if (!listed) {
        return {};
    }
    const auto file = std::ranges::find(*listed, remoteName, &ListedFile::Name);
    if (file == listed->end()) {
        return {.State = RemoteState::Missing};
    }
    return file->Size ? RemoteFile{.State = RemoteState::Held, .Size = *file->Size} : RemoteFile{};
}

std::optional<std::vector<ListedFile>> FtpSession::List(std::string_view about)
{
    if (!FHandle || FStop.stop_requested() || !MayGoOut(about)) {
        return std::nullopt;
    }
    CURL* handle = FHandle.get();
    std::string listing;
    curl_easy_setopt(handle, CURLOPT_URL, FDirectoryUrl.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, NoteListing);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &listing);
    const int code = Perform();
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, nullptr);
    if (code != CURLE_OK || FStop.stop_requested()) {
        return std::nullopt;
    }
    std::vector<ListedFile> files;
    for (const std::string_view line : LinesOf(listing)) {
        if (std::optional<ListedFile> file = ListedFileOf(line)) {
            files.push_back(std::move(*file));
        }
    }
    return files;
}

Comparison FtpSession::CompareWithLocal(std::string_view remoteName, std::string_view localPath)
{
    if (!Address(remoteName)) {
        return Comparison::Unknown;
    }
    const std::filesystem::path path = NativePath(localPath);
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rbe"));
    if (!file || !std::filesystem::is_regular_file(path) || !MayGoOut(remoteName)) {
        return Comparison::Unknown;
    }
    Reading reading{.Local = file.get()};
    CURL* handle = FHandle.get();
    // Every byte that the server sends counts, whatever size it announces; and without a size the library asks none.
    curl_easy_setopt(handle, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CompareRead);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reading);
    const int code = Perform();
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
    if (std::fgetc(file.get()) != EOF) {
        return Comparison::Differs; // the server's file is shorter
    }
    return std::ferror(file.get()) ? Comparison::Unknown : Comparison::Same;
}

Removal FtpSession::RemoveRemote(std::string_view remoteName)
{
    constexpr int HANGS_UP = 421;
    if (!Address(remoteName)) {
        return Removal::Unknown;
    }
    const std::optional<std::vector<std::string>> reply = Ask(remoteName, {"DELE " + std::string(remoteName)});
    const int code = reply ? ReplyCode(*reply) : 0;
    if (code / 100 == 2) {
        return Removal::Removed;
    }
    return code >= 400 && code != HANGS_UP ? Removal::Refused : Removal::Unknown;
}

} // namespace qx
