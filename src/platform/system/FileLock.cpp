/*
 * Takes an exclusive flock without waiting and ties it to an open descriptor, which one object at
 * a time owns and closes when destroyed.
 */
#include "platform/system/FileLock.h"

#include "platform/system/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace qx {

FileLock FileLock::TryTake(std::string_view path)
{
    // Each opening is a holder of its own: flock, unlike fcntl's locks, tells two of one process apart.
    const int descriptor = ::open(NativePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return {-1, LockState::Unavailable};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it. EWOULDBLOCK means another opening
        // holds the lock.
        const bool isHeld = errno == EWOULDBLOCK;
        ::close(descriptor);
        return {-1, isHeld ? LockState::HeldByAnother : LockState::Unavailable};
    }
    return {descriptor, LockState::Taken};
}

FileLock::FileLock(FileLock&& other) noexcept
    : FDescriptor(std::exchange(other.FDescriptor, -1)), FState(std::exchange(other.FState, LockState::Unavailable))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    // The two locks change places, so the one held here is let go only when other is destroyed.
    std::swap(FDescriptor, other.FDescriptor);
    std::swap(FState, other.FState);
    return *this;
}

FileLock::~FileLock()
{
    if (FDescriptor >= 0) {
        ::close(FDescriptor);
    }
}

} // namespace qx
