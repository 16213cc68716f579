// Stores files in one directory of an FTP server: active mode, binary, over one connection. The calls block. An
// object belongs to one thread, and nothing is shared between objects; only the stop may be requested from another.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>

namespace qx {

// The texts go to the server as the bytes they are.
struct FtpSite {
    std::string Host; // a name or an address, and nothing else
    int Port = 0;     // 0 is the standard port
    std::string User; // empty logs in anonymously
    std::string Password;
    std::string Directory; // empty stays where the login lands
};

enum class FtpResult { Ok, NoLibrary, NoConnection, NoDirectory, NotStored };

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

    // Connects, logs in and changes to the site's directory. A refused login is NoConnection.
    [[nodiscard]] FtpResult Open(const FtpSite& site);

    // Ok only when the server has confirmed the whole file, else NotStored. If an earlier file broke the connection,
    // it is made again, with the change of directory.
    [[nodiscard]] FtpResult PutFile(std::string_view localPath, std::string_view remoteName);

    // The size of a file in the directory: nothing when it is not there, when the server does not say, or when it
    // cannot be asked.
    std::optional<std::uintmax_t> RemoteSize(std::string_view remoteName);

    // True when the server has deleted the file.
    bool RemoveRemote(std::string_view remoteName);

    // The connections that the library has open, so that a stop can cut them from another thread at once.
    class Sockets {
    public:
        void Add(int socket);
        void Remove(int socket);
        void ShutDownAll();

    private:
        std::mutex FMutex;
        std::set<int> FOpen;
    };

private:
    struct Close {
        void operator()(void* handle) const;
    };

    // Sets the file's address; false for a name that could reach another directory or add a command.
    bool Address(std::string_view remoteName);

    std::chrono::seconds FPatience;
    std::stop_token FStop;
    Sockets FSockets;
    std::stop_callback<std::function<void()>> FOnStop;
    std::unique_ptr<void, Close> FHandle; // none unless Open succeeded
    std::string FDirectoryUrl;
};

} // namespace qx
