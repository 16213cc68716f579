// A lock that one holder at a time may take on a file, whether the others are in this process or in another. It is
// let go when its holder ends, however the process ends, so a killed run leaves no lock behind. Any thread.
#pragma once

#include <string_view>

namespace qx {

enum class LockState { Taken, HeldByAnother, Unavailable };

class FileLock {
public:
    // Creates the file when it is missing. Unavailable when it cannot be opened.
    static FileLock TryTake(std::string_view path);

    LockState State() const { return FState; }
    bool IsTaken() const { return FState == LockState::Taken; }

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    FileLock(int descriptor, LockState state) : FDescriptor(descriptor), FState(state) {}

    int FDescriptor = -1;
    LockState FState;
};

} // namespace qx
