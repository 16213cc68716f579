// Builds a long text in chunks, so that bytes once stored are never moved.
#pragma once

#include "types/QXString.h"

#include <vector>

namespace qx {

class QXStringBuffer {
public:
    // Both sizes must be at least 1.
    explicit QXStringBuffer(std::size_t firstSize = 20480, std::size_t growSize = 10240);

    void Append(char byte) { Append({&byte, 1}); }
    void Append(std::string_view text);
    QXStringBuffer& operator<<(char byte) { return *this << std::string_view(&byte, 1); }
    QXStringBuffer& operator<<(std::string_view text);

    std::size_t Length() const;
    QXString ToString() const;
    void Clear();

private:
    void AddChunk();
    std::size_t LastChunkSize() const { return FChunks.size() == 1 ? FFirstSize : FGrowSize; }

    std::size_t FFirstSize;
    std::size_t FGrowSize;
    std::vector<std::string> FChunks; // all but the last are full
};

} // namespace qx
