#include "report/core/UploadUnderWay.h"

#include "platform/system/FileLock.h"
#include "platform/system/Files.h"
#include "report/core/Directories.h"
#include "types/TException.h"

#include <algorithm>
#include <map>
#include <optional>

namespace qx {
namespace {

// One entry for each holder of each type. Never freed, since a window may go after the statics.
std::vector<DataType>& Held()
{
    static auto& held = *new std::vector<DataType>;
    return held;
}

// The lock that tells the installation's other processes of a type under way, held while this process has a holder
// of it.
std::map<DataType, FileLock>& InstallationLocks()
{
    static auto& locks = *new std::map<DataType, FileLock>;
    return locks;
}

// In the installation's data, so that every process of it finds the same file whatever report directory is set; not
// in the journal's folder, whose loading removes what it does not know.
std::optional<QXString> LockPath(DataType type)
{
    try {
        const QXString folder = InstallDataDirectory() + "Quorant\\";
        ForceDirectories(folder);
        return folder + "uploading-" + DataTypeCode(type) + ".lock";
    } catch (const TException&) {
        return std::nullopt; // without an installation there is no other process of it
    }
}

} // namespace

UploadUnderWay::UploadUnderWay(std::initializer_list<DataType> types) : FTypes(types)
{
    for (const DataType type : FTypes) {
        if (std::ranges::find(Held(), type) == Held().end()) {
            if (const std::optional<QXString> path = LockPath(type)) {
                InstallationLocks().insert_or_assign(type, FileLock::TryTake(*path));
            }
        }
        Held().push_back(type);
    }
}

UploadUnderWay::~UploadUnderWay()
{
    for (const DataType type : FTypes) {
        Held().erase(std::ranges::find(Held(), type));
        if (std::ranges::find(Held(), type) == Held().end()) {
            InstallationLocks().erase(type);
        }
    }
}

bool UploadUnderWay::IsUnderWay(DataType type)
{
    if (std::ranges::find(Held(), type) != Held().end()) {
        return true;
    }
    const std::optional<QXString> path = LockPath(type);
    return path && FileLock::TryTake(*path).State() == LockState::HeldByAnother;
}

} // namespace qx
