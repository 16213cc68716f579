// The two kinds of buffer through which the host's libraries answer.
#pragma once

#include "types/QXString.h"

#include <array>
#include <cstring>

namespace qx {

// A buffer that a library allocates. It goes back to the library once, when this object ends.
template <typename Release>
class ReturnedBuffer {
public:
    // The release function may be null.
    explicit ReturnedBuffer(Release* release) : FRelease(release) {}
    ~ReturnedBuffer()
    {
        if (Data != nullptr && FRelease != nullptr) {
            FRelease(Data);
        }
    }
    ReturnedBuffer(const ReturnedBuffer&) = delete;
    ReturnedBuffer& operator=(const ReturnedBuffer&) = delete;

    std::string_view Bytes() const
    {
        return Data == nullptr || Length <= 0 ? std::string_view() : std::string_view(Data, Length);
    }

    char* Data = nullptr;
    int Length = 0;

private:
    Release* FRelease;
};

// A zeroed buffer of the caller's that a library fills with a text, perhaps to the last byte.
template <std::size_t Size>
class TextBuffer {
public:
    char* Data() { return FBytes.data(); }
    QXString Text() const { return {FBytes.data(), strnlen(FBytes.data(), Size)}; }

private:
    std::array<char, Size> FBytes{};
};

constexpr int ByteCount(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace qx
