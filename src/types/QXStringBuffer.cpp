/*
 * Stores appended text in chunks of fixed capacity and joins them only in ToString. The last chunk
 * always has room for at least one byte, because a new one is added as soon as it is full; Append
 * and Length both rely on this.
 */
#include "types/QXStringBuffer.h"

namespace qx {

QXStringBuffer::QXStringBuffer(std::size_t firstSize, std::size_t growSize) : FFirstSize(firstSize), FGrowSize(growSize)
{
    AddChunk();
}

void QXStringBuffer::Append(std::string_view text)
{
    // With sizes 4 and 3, "abcdefgh" is stored as "abcd", "efg" and "h". The chunk is looked up
    // anew in each round, since AddChunk may invalidate the reference.
    while (!text.empty()) {
        std::string& chunk = FChunks.back();
        const std::string_view fitting = text.substr(0, LastChunkSize() - chunk.size());
        chunk += fitting;
        text.remove_prefix(fitting.size());
        if (chunk.size() == LastChunkSize()) {
            AddChunk();
        }
    }
}

QXStringBuffer& QXStringBuffer::operator<<(std::string_view text)
{
    Append(text);
    return *this;
}

std::size_t QXStringBuffer::Length() const
{
    // Counts the chunks before the last without visiting them: for sizes 4 and 3 and three chunks,
    // 4 + 1 * 3.
    const std::size_t inFullChunks = FChunks.size() == 1 ? 0 : FFirstSize + (FChunks.size() - 2) * FGrowSize;
    return inFullChunks + FChunks.back().size();
}

QXString QXStringBuffer::ToString() const
{
    QXString text;
    text.reserve(Length());
    for (const std::string& chunk : FChunks) {
        text += chunk;
    }
    return text;
}

void QXStringBuffer::Clear()
{
    FChunks.clear();
    // back() needs a chunk to exist, and as the only one it has the first size again.
    AddChunk();
}

void QXStringBuffer::AddChunk()
{
    FChunks.emplace_back();
    FChunks.back().reserve(LastChunkSize());
}

} // namespace qx
