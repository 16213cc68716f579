// The directory in which the stand-in host keeps everything (see Layout.h). It is filled from the build that the
// running program belongs to. Failures throw Exception.
#pragma once

#include "types/QXString.h"

#include <filesystem>

namespace qx::standin {

inline constexpr char PLUGIN_FILE[] = "libQuorant.so";

// The name of the running program, under which the framework looks for its installation in the registry.
QXString ApplicationName();

class Installation {
public:
    // Lays the directory out, or brings its libraries and texts up to date; the key and all data stay. From now on
    // the process uses the installation's registry. The ANSI code page must have been chosen.
    explicit Installation(const std::filesystem::path& home);

    // The framework path of something in the installation; without a name, of the directory, ending in a separator.
    QXString Path(std::string_view name = {}) const { return FHome + std::string(name); }

    // Enciphers the parameter files that are missing or out of date. The framework must have been started.
    void InstallParameters() const;

private:
    void InstallProgramFiles() const;
    void Register() const;

    QXString FHome;
};

} // namespace qx::standin
