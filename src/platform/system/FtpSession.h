// Stores files in one directory of an FTP server and tells what the server holds of them: active mode, binary, over one
// connection that is made again after a drop. The calls block and print nothing. An object belongs to one thread, and
// nothing is shared between objects; only the stop may be requested from another. Each request asks the I/O fault
// seam first (IoStep::FtpCommand), and fails as a dropped connection would when it is told to.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The texts go to the server as the bytes they are.
struct FtpSite {
    std::string Host; // a name or an address, and nothing else
    int Port = 0;     // 0 is the standard port
    std::string User; // empty logs in anonymously
    std::string Password;
    std::string Directory; // empty stays where the login lands
};

// NotStored: the transfer broke off or the server could not be reached, so whether it holds the file is not known.
// Refused: the server answered the request with an error of its own, which LastReply gives.
enum class FtpResult { Ok, NoLibrary, NoConnection, LoginRefused, NoDirectory, NotStored, Refused };

// What the server says of a name in the session's directory.
enum class RemoteState { Held, Missing, Unknown };
struct RemoteFile {
    RemoteState State = RemoteState::Unknown;
    std::uintmax_t Size = 0; // when held
};

// A file of the session's directory as its listing shows it.
struct ListedFile {
    std::string Name;
    std::optional<std::uintmax_t> Size;
};

enum class Comparison { Same, Differs, Unknown };

enum class Removal { Removed, Refused, Unknown };

class FtpSession {
public:
    static constexpr std::chrono::seconds DEFAULT_PATIENCE{30};

    // The patience is how long a server may take to connect, to answer or to accept more bytes. Once a stop is
    // requested, the call under way is abandoned within a fraction of a second and every later one fails.
    explicit FtpSession(std::chrono::seconds patience = DEFAULT_PATIENCE, std::stop_token stop = {});

    // The library keeps the stop's address.
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;
    ~FtpSession() = default;

    // Connects, logs in and changes to the site's directory. A login that the server refuses is LoginRefused.
    [[nodiscard]] FtpResult Open(const FtpSite& site);

    // Ok only when the server has confirmed the whole file. If an earlier file broke the connection, it is made
    // again, with the change of directory.
    [[nodiscard]] FtpResult PutFile(std::string_view localPath, std::string_view remoteName);

    // The last reply line that the server gave to the session's last request, as it came, without its line end; for
    // telling a user why the server refused.
    const std::string& LastReply() const { return FLastReply; }

    // What the server holds under the name, asked by the strongest means that it offers: SIZE in binary mode, then
    // an MLST entry, then the directory's listing. A refused or unknown command, or a reply without a usable size,
    // only passes the question on, whatever its code, since servers answer a denied command as they answer a missing
    // file. Missing only when the listing was read and does not show the name; Unknown when nothing could be asked.
    RemoteFile Stat(std::string_view remoteName);

    // The files of the site's directory with their sizes where the listing gives them; nothing when the server
    // will not list it. The name is the one that the listing is asked for, for the fault seam.
    std::optional<std::vector<ListedFile>> List(std::string_view about = {});

    // Reads the file back (RETR) and compares it with the local file, byte for byte and in length, a piece of each at
    // a time, and stops reading at the first difference. Unknown when the file cannot be read: RETR refused or
    // answered as for a missing file, the connection lost, the local file unreadable.
    Comparison CompareWithLocal(std::string_view remoteName, std::string_view localPath);

    // DELE, always in the site's directory, also on a connection that was just made again. Refused when the server
    // answers with an error; Unknown when it could not be asked.
    Removal RemoveRemote(std::string_view remoteName);

    // The connections that the library has open, so that a stop can cut them from another thread at once. The
    // library closes a data connection that it has accepted without telling, and its number may then belong to
    // another part of the process: each socket is noted with its identity, which is checked before it is cut, and
    // the accepted ones are forgotten when their transfer ends.
    class Sockets {
    public:
        void Add(int socket, bool isAccepted);
        void Remove(int socket);
        void ForgetAccepted();
        // Cuts each connection on which the server has spoken or hung up while no request was under way.
        void CutEnded();
        void ShutDownAll();

    private:
        struct Identity {
            std::uint64_t Device = 0;
            std::uint64_t Inode = 0;
            bool IsAccepted = false;
        };

        std::mutex FMutex;
        std::map<int, Identity> FOpen;
    };

private:
    struct Close {
        void operator()(void* handle) const;
    };

    // Sets the file's address; false for a name that could reach another directory or add a command, and once the
    // session is closed or stopped.
    bool Address(std::string_view remoteName);
    // Asks the fault seam for the request; one that it refuses ends the connection, as a drop would.
    bool MayGoOut(std::string_view remoteName);
    // Sends the commands after the change of directory, and gives the lines of the last one's reply; nothing when
    // the server could not be asked or refused one of the commands before the last.
    std::optional<std::vector<std::string>> Ask(std::string_view remoteName, const std::vector<std::string>& commands);
    // A size, or none when the server could not be asked or gave no usable one.
    struct SizeAnswer {
        bool IsAsked = true;
        std::optional<std::uintmax_t> Size;
    };
    SizeAnswer AskSize(std::string_view remoteName);
    SizeAnswer AskEntrySize(std::string_view remoteName);
    // Performs the request that the handle is set for, noting the server's replies; gives the library's code.
    int Perform();

    std::chrono::seconds FPatience;
    std::stop_token FStop;
    Sockets FSockets;
    std::stop_callback<std::function<void()>> FOnStop;
    std::unique_ptr<void, Close> FHandle; // none unless Open succeeded
    std::string FDirectoryUrl;
    std::string FReplies; // of the request under way, as the server sent them
    std::string FLastReply;
};

} // namespace qx
