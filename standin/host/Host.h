// The stand-in for the bank's client, without its windows: an installation, its libraries, its properties and a back
// end. The libraries' state is the process's, so there is one Host at a time. UI thread only.
#pragma once

#include "host/comm/TQXCom.h"
#include "platform/system/Library.h"
#include "standin/Languages.h"
#include "standin/backend/BackEnd.h"
#include "standin/host/Installation.h"

namespace qx::standin {

class Host {
public:
    // Sets the code page, lays the installation out, loads the libraries and publishes the properties. Throws
    // Exception.
    Host(const std::filesystem::path& home, const Language& language);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Starts this program's own copy of the framework, fills the store and logs in. False when the framework has
    // shown why it cannot start.
    [[nodiscard]] bool Start();

    // There is nobody to ask for a password, so a login succeeds whenever the line is up.
    void LogIn();

    const Installation& Home() const { return FHome; }
    ModuleHandle ServiceLibrary() const { return FServiceLibrary; }
    BackEnd& Bank() { return FBank; }

private:
    ModuleHandle Load(std::string_view file) const;
    void StartLibraries(const Language& language);
    void PublishSettings(const Language& language) const;

    Installation FHome;
    BackEnd FBank;
    ModuleHandle FServiceLibrary = nullptr;
    const TQXCom* FConnection = nullptr; // once the library has been given the line
    int FLoginCount = 0;
};

} // namespace qx::standin
