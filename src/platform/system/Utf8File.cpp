#include "platform/system/Utf8File.h"

#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

#include <QFile>

namespace qx {
namespace {

constexpr int SLICE_SIZE = 64 * 1024;
constexpr int WRITE_SIZE = 1024 * 1024; // a busy day's package is written in few calls
constexpr qint64 READ_SIZE = 1024 * 1024;

// Slice by slice, each a whole number of characters, with "?" in the place of what does not convert.
bool WriteSubstituting(NewFile& file, std::string_view text)
{
    while (!text.empty()) {
        // A line feed is never the second byte of a character.
        const std::string_view slice = text.substr(0, text.find('\n', SLICE_SIZE));
        if (!file.Write(AnsiToUtf8(slice))) {
            return false;
        }
        text.remove_prefix(slice.size());
    }
    return true;
}

// Hands the UTF-8 file's text in the code page to the reader a slice of whole lines at a time, the last slice perhaps
// empty. False when the file cannot be read, a character does not convert, or the reader says no.
template <typename Reader>
bool ReadAnsiSlices(std::string_view path, int codePage, Reader reader)
{
    QFile file(QtPath(path));
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    std::string pending;
    std::string block(READ_SIZE, '\0');
    while (true) {
        const qint64 read = file.read(block.data(), READ_SIZE);
        if (read < 0) {
            return false;
        }
        pending.append(block.data(), static_cast<std::size_t>(read));
        // A line feed is never part of a longer UTF-8 character.
        const std::size_t cut = read == 0 ? pending.size() : pending.rfind('\n') + 1;
        if (cut != 0 || read == 0) {
            const std::optional<std::string> slice = TryUtf8ToAnsi({pending.data(), cut}, codePage);
            if (!slice || !reader(*slice)) {
                return false;
            }
            pending.erase(0, cut);
        }
        if (read == 0) {
            return true;
        }
    }
}

} // namespace

std::optional<std::string> ReadUtf8File(std::string_view path, int codePage)
{
    std::string text;
    text.reserve(FileSize(path).value_or(0));
    const bool isRead = ReadAnsiSlices(path, codePage, [&](std::string_view slice) {
        text += slice;
        return true;
    });
    return isRead ? std::optional(std::move(text)) : std::nullopt;
}

bool IsUtf8FileOf(std::string_view path, std::string_view text, int codePage)
{
    const bool isSame = ReadAnsiSlices(path, codePage, [&](std::string_view slice) {
        if (!text.starts_with(slice)) {
            return false;
        }
        text.remove_prefix(slice.size());
        return true;
    });
    return isSame && text.empty();
}

bool WriteUtf8File(std::string_view path, std::string_view text)
{
    // A device or a pipe must be written to, not replaced.
    if (std::error_code ignored; is_other(std::filesystem::status(NativePath(path), ignored))) {
        return WriteFile(path, AnsiToUtf8(text));
    }
    NewFile file(path);
    AnsiToUtf8Pieces pieces(text);
    std::string buffer(WRITE_SIZE, '\0');
    for (int size = pieces.Read(buffer.data(), WRITE_SIZE); size != 0; size = pieces.Read(buffer.data(), WRITE_SIZE)) {
        if (size < 0) {
            return WriteSubstituting(file, pieces.Rest()) && file.Commit();
        }
        if (!file.Write({buffer.data(), static_cast<std::size_t>(size)})) {
            return false;
        }
    }
    return file.Commit();
}

} // namespace qx
