// Stores files in one directory of an FTP server: active mode, binary, over one connection. The calls block. An
// object belongs to one thread, and nothing is shared between objects.
#pragma once

#include <chrono>
#include <memory>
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

    // The patience is how long a server may take to connect, to answer or to accept more bytes.
    explicit FtpSession(std::chrono::seconds patience = DEFAULT_PATIENCE) : FPatience(patience) {}

    // Connects, logs in and changes to the site's directory. A refused login is NoConnection.
    [[nodiscard]] FtpResult Open(const FtpSite& site);

    // Ok only when the server has confirmed the whole file, else NotStored. If an earlier file broke the connection,
    // it is made again, with the change of directory.
    [[nodiscard]] FtpResult PutFile(std::string_view localPath, std::string_view remoteName);

private:
    struct Close {
        void operator()(void* handle) const;
    };

    std::chrono::seconds FPatience;
    std::unique_ptr<void, Close> FHandle; // none unless Open succeeded
    std::string FDirectoryUrl;
};

} // namespace qx
