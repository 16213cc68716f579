// A fresh directory that is removed with all it holds.
#pragma once

#include "platform/system/Paths.h"

#include <QTemporaryDir>

namespace qx {

class TempDir {
public:
    std::filesystem::path Native() const { return FDirectory.path().toStdString(); }

    // The framework path of a name in the directory; without a name, of the directory, ending in a separator.
    std::string Path(std::string_view name = {}) const
    {
        return WithTrailingSeparator(AnsiPath(Native())).append(name);
    }

private:
    QTemporaryDir FDirectory;
};

} // namespace qx
